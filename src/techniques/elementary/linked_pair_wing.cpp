// The linked pair wing, taught under the name Y-Wing. Two cells have the same two candidates, and
// each sees one end of a strong link on x. They cannot both be x, so one of them is y.
//
//   xy . . . *
//   .        .      = is the strong link.
//   x ====== x      * sees both wings and loses y.
//   .        .
//   * . . . xy

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kNames{"对称对数摒除法 (Zubp200)", "英文名：Y-Wing"};

struct Wings {
  Cell first;
  Cell second;
  Digit linked;
  Digit struck;

  CellSet cells() const { return {first, second}; }
  CellSet crossings() const {
    return {crossing(rowOf(first), columnOf(second)), crossing(rowOf(second), columnOf(first))};
  }
};

// Where a link in one kind of house may start and end, and which cells it clears.
struct Reach {
  HouseKind linkKind;
  CellSet starts;
  CellSet ends;
  CellSet targets;
};

Reach reachAlong(Orientation along, const Wings& wings) {
  const CellSet firstBox = boxOf(wings.first).cells();
  const CellSet secondBox = boxOf(wings.second).cells();
  const CellSet inChute =
      (firstBox & along.line(wings.second).cells()) | (secondBox & along.line(wings.first).cells());
  return {.linkKind = along.lineKind(),
          .starts = along.crossLine(wings.first).cells() | firstBox,
          .ends = along.crossLine(wings.second).cells(),
          .targets = inChute.any() ? inChute : wings.crossings()};
}

Reach reachAcrossBox(const Wings& wings) {
  return {.linkKind = HouseKind::kBox,
          .starts = peers(wings.first) - boxOf(wings.first).cells(),
          .ends = cellsOf({rowOf(wings.second), columnOf(wings.second)}),
          .targets = wings.crossings()};
}

void tryLinks(const Board& board, const Wings& wings, const Reach& reach, Recorder& found) {
  if (found.full() || !board.places(wings.struck).intersects(reach.targets)) return;
  for (Cell start : (board.places(wings.linked) & reach.starts) - wings.cells()) {
    const House house = houseOf(reach.linkKind, start);
    const std::optional<Cell> end = board.conjugate(wings.linked, house, start);
    if (!end || !(reach.ends - wings.cells()).contains(*end)) continue;
    if (house.isBox() && sharedLine({start, *end})) continue;
    if (!found.strike(wings.struck, reach.targets - wings.cells(),
                      {*end, start, wings.first, wings.second})) {
      continue;
    }
    found.highlight(wings.cells(), wings.struck);
    found.highlight(wings.cells() | start | *end, wings.linked);
    found.link(start, *end, wings.linked);
    found.commit(kNames);
  }
}

}  // namespace

void findLinkedPairWings(const Board& board, Recorder& found) {
  found.limitParts(9);
  // A wing serves with the pair it had at the start, whatever it loses meanwhile.
  const Board atStart = board;
  for (Cell first : atStart.bivalueCells()) {
    const DigitSet pair = atStart.candidates(first);
    const CellSet twins =
        bivalues(atStart, pair).after(first) - cellsOf({rowOf(first), columnOf(first)});
    for (const auto& [linked, struck] : bothOrders(pair)) {
      for (Cell second : twins) {
        const Wings wings{first, second, linked, struck};
        for (Orientation along : kOrientations) {
          tryLinks(board, wings, reachAlong(along, wings), found);
        }
        tryLinks(board, wings, reachAcrossBox(wings), found);
      }
    }
  }
}

}  // namespace qelvani::elementary
