#include "techniques/chains/layout.h"

namespace qelvani::chains {
namespace {

Layout split(CellSet one, Reach oneReach, CellSet other, Reach otherReach) {
  const Node a{one, oneReach};
  const Node b{other, otherReach};
  return a.first() < b.first() ? Layout{a, b} : Layout{b, a};
}

// A line has a link if its places lie in exactly two boxes.
std::optional<Layout> lineLayout(CellSet places) {
  const CellSet first = places & boxOf(places.first()).cells();
  const CellSet second = places - first;
  if (!sharedBox(second)) return std::nullopt;
  const auto reach = [](CellSet node) { return node.size() == 1 ? Reach::kAll : Reach::kBox; };
  return split(first, reach(first), second, reach(second));
}

// Two places on one line of a box lead on only across that line.
Layout boxPair(Cell a, Cell b) {
  const Reach reach = rowOf(a) == rowOf(b)         ? Reach::kColumn
                      : columnOf(a) == columnOf(b) ? Reach::kRow
                                                   : Reach::kAll;
  return {{{a}, reach}, {{b}, reach}};
}

// The places on the first row, or column, that has exactly `count` of them.
CellSet groupOnLine(CellSet places, HouseKind lineKind, int count) {
  for (Cell place : places) {
    const CellSet group = places & houseOf(lineKind, place).cells();
    if (group.size() == count) return group;
  }
  return {};
}

std::optional<Layout> boxTriple(CellSet places) {
  const CellSet onRow = groupOnLine(places, HouseKind::kRow, 2);
  const CellSet onColumn = groupOnLine(places, HouseKind::kColumn, 2);
  if (onRow.any() && onColumn.any()) {
    const Cell corner = (onRow & onColumn).first();
    return Layout{{{(onRow - corner).first(), corner}, Reach::kRow},
                  {{(onColumn - corner).first(), corner}, Reach::kColumn}};
  }
  if (onRow.any()) return split(onRow, Reach::kRow, places - onRow, Reach::kAll);
  if (onColumn.any()) return split(onColumn, Reach::kColumn, places - onColumn, Reach::kAll);
  return std::nullopt;
}

std::optional<Layout> boxQuad(CellSet places) {
  constexpr std::array kLineKinds = {HouseKind::kRow, HouseKind::kColumn};
  for (HouseKind kind : kLineKinds) {
    const CellSet three = groupOnLine(places, kind, 3);
    if (three.any()) return split(three, reachThrough(kind), places - three, reachThrough(kind));
  }
  // Two groups on parallel lines are preferred to a row group with a column group.
  for (HouseKind kind : kLineKinds) {
    const CellSet two = groupOnLine(places, kind, 2);
    if (two.any() && sharedHouse(kind, places - two)) {
      return split(two, reachThrough(kind), places - two, reachThrough(kind));
    }
  }
  const CellSet onRow = groupOnLine(places, HouseKind::kRow, 2);
  if (onRow.any() && sharedHouse(HouseKind::kColumn, places - onRow)) {
    return split(onRow, Reach::kRow, places - onRow, Reach::kColumn);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Layout> layoutOf(House house, CellSet places) {
  const int count = places.size();
  if (count < 2 || count > 4) return std::nullopt;
  if (!house.isBox()) return lineLayout(places);
  if (count == 2) return boxPair(places.first(), places.last());
  return count == 3 ? boxTriple(places) : boxQuad(places);
}

}  // namespace qelvani::chains
