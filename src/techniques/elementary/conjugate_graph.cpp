/*
 * Records which houses link two places of the digit, then spreads alternating colours along those
 * links, one inner place at a time.
 */
#include "techniques/elementary/conjugate_graph.h"

namespace qelvani::elementary {

ConjugateGraph::ConjugateGraph(const Board& board, Digit digit) : places_(board.places(digit)) {
  for (House house : kHouses) {
    const CellSet ends = places_ & house.cells();
    if (ends.size() != 2 || (house.isBox() && sharedLine(ends))) continue;
    links_ |= house;
    // This must come before linked_ grows, so that only ends an earlier house linked become inner.
    inner_ |= linked_ & ends;
    linked_ |= ends;
  }
}

CellSet ConjugateGraph::partners(Cell cell) const {
  return (cellsOf(sharedHouses(cell) & links_) & places_) - cell;
}

Clusters ConjugateGraph::clusters() const {
  Clusters clusters;
  CellSet waiting = inner_;
  Colour lastColour = Colour::kFirst;  // A cluster starts with the colour not used last.
  while (waiting.any()) {
    Cluster cluster;
    cluster.add(waiting.first(), opposite(lastColour));
    // Leaves get a colour but are not expanded, as only inner places wait.
    while (const std::optional<Cell> cell = (waiting & cluster.cells()).firstIfAny()) {
      waiting -= *cell;
      lastColour = cluster.colourOf(*cell);
      // A partner already coloured keeps its colour, even in an odd loop.
      cluster.add(partners(*cell) - cluster.cells(), opposite(lastColour));
    }
    clusters.push_back(cluster);
  }
  return clusters;
}

}  // namespace qelvani::elementary
