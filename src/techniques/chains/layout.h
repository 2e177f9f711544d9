#pragma once

#include <optional>

#include "techniques/chains/node.h"

namespace qelvani::chains {

// How the two to four places of a digit in a house fall into the two nodes of a strong link.
//
//   x x .     x . .     x x .     The third is a bent link. It has no fixed nodes: its corner
//   . . .     x . x     x . .     goes with whichever arm suits the chain.
//   . . x     . . x     . . .
struct Layout {
  // Each in board order, and `first` holds the first place. Of a bent link, `first` is the row arm
  // and then the corner, `second` the column arm and then the corner.
  Node first;
  Node second;

  constexpr bool isBent() const { return first.last() == second.last(); }
  constexpr Cell corner() const { return first.last(); }
  // The link from the node of one place to the other node. A corner is in neither.
  constexpr StrongLink from(Cell place) const {
    return first.cells.contains(place) ? StrongLink{first, second} : StrongLink{second, first};
  }
};

// None if the places give no link: too few or too many, scattered, or three on a line of one box.
std::optional<Layout> layoutOf(House house, CellSet places);

}  // namespace qelvani::chains
