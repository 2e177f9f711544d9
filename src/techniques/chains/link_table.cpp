/*
 * Builds the table of strong links that layoutOf finds in each house, and serves each link as one
 * of its cells sees it. StaticLinks works its links out in advance and orders bent ones on
 * request; DynamicLinks orders every link on request.
 */
#include "techniques/chains/link_table.h"

namespace qelvani::chains {
namespace {

// The second side is the second node, except that two pairs, which may interleave, put the last two
// places on it.
bool isOnSecondSide(const Layout& layout, Cell place) {
  if (layout.first.cells.size() == 2 && layout.second.cells.size() == 2) {
    // The smaller of the two is the second of the four places. For column pairs r1c1, r2c1 and
    // r1c2, r2c2 it is r1c2, so r2c1 and r2c2 are on the second side.
    return place > std::min(layout.first.last(), layout.second.first());
  }
  return layout.second.cells.contains(place);
}

}  // namespace

LinkTable::LinkTable(const Board& board, int maxPlaces, Corners corners) : board_(board) {
  for (House house : kHouses) {
    const int kind = index(house.kind());
    for (Digit digit : board.candidatesIn(board.emptyCells(house))) {
      CellSet places = board.places(digit, house);
      if (places.size() > maxPlaces) continue;
      const std::optional<Layout> layout = layoutOf(house, places);
      if (!layout) continue;

      const bool bent = layout->isBent();
      if (bent && corners == Corners::kUnlinked) places -= layout->corner();
      layouts_[house][digit] = *layout;
      linked_[kind][digit] |= places;
      // Each node of a bent link starts with its arm, so the arms become switch cells and the
      // corner does not.
      if (bent || !layout->first.isGroup()) switches_[kind][layout->first.first()] |= digit;
      if (bent || !layout->second.isGroup()) switches_[kind][layout->second.first()] |= digit;
    }
  }
}

StaticLinks::StaticLinks(const Board& board, int maxPlaces)
    : LinkTable(board, maxPlaces, Corners::kLinked) {
  for (HouseKind kind : kHouseKinds) {
    for (Digit digit : kDigits) {
      for (Cell cell : linked(kind, digit)) {
        const Layout& nodes = layout(cell, kind, digit);
        StrongLink& link = from_[index(kind)][digit][cell];
        link = nodes.from(cell);
        if (!link.near.isGroup() && !link.far.isGroup()) continue;
        if (isOnSecondSide(nodes, cell)) link = {link.near.reversed(), link.far.reversed()};
      }
    }
  }
}

// From the arm off the line, the near node is that arm alone. Otherwise the near node is the pair
// on the line, turned to begin with the cell.
StrongLink StaticLinks::bentFrom(Cell cell, HouseKind lineKind, Digit digit) const {
  const Layout& nodes = layout(cell, HouseKind::kBox, digit);
  const Node& along = lineKind == HouseKind::kRow ? nodes.first : nodes.second;
  const Cell armAcross = (lineKind == HouseKind::kRow ? nodes.second : nodes.first).first();
  if (cell == armAcross) return {{{cell}, along.reach}, along};
  return {cell == along.first() ? along : along.reversed(), {{armAcross}, Reach::kRowOrColumn}};
}

StrongLink DynamicLinks::from(Cell cell, HouseKind kind, Digit digit) const {
  const Layout& nodes = layout(cell, kind, digit);
  StrongLink link = nodes.from(cell);
  if (nodes.isBent()) {
    // The far node must begin at the corner, where the near node ends.
    link.far = link.far.reversed();
  } else if (kind == HouseKind::kBox && link.far.reach == Reach::kAll &&
             link.near.first() != cell) {
    link.near = link.near.reversed();
  }
  return link;
}

}  // namespace qelvani::chains
