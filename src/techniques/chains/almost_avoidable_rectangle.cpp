// The almost avoidable rectangle. Two opposite corners were solved to v, and neither is a given.
//
//   {xy} . v      If both open corners took x, x and v could be exchanged, and the puzzle would
//   --------      have two solutions. So the bivalue corner is y, or else x has another place in
//    v   . x      each house of the opposite corner: a strong link, where those places are a node.

#include "techniques/chains/chains.h"
#include "techniques/chains/growth.h"
#include "techniques/chains/pattern_parts.h"

namespace qelvani::chains {
namespace {

struct AlmostAvoidableRectangle : ChainStart {
  AlmostAvoidableRectangle(const CellList& corners, Digit other, const ChainEnd& escape,
                           CellSet escapeNode)
      : node(escapeNode) {
    endA = {corners.front(), other};
    endB = escape;
    cells = corners;
    cells.append(node);
    names = {"待定规避矩形 ", "Almost AR Type 1 "};
  }

  void show(const Chain&, Recorder& found) const override {
    const Cell opposite = cells[3];
    found.mark(setOf(cells) - node, CellCode::kSecondSet);
    found.mark(endA.cell, CellCode::kBivalue);
    found.classify({cells[1], cells[2]}, ColourClass::kFirst);
    found.highlightCandidates(node | endA.cell, endB.digit);
    found.highlightCandidates(endA.cell, endA.digit);
    found.highlight(opposite, endB.digit);
    found.link(opposite, endB.cell, endB.digit);
  }

  CellSet node;
};

// The corners come in the order bivalue, solved, solved, opposite.
void growFrom(const Board& board, const CellList& corners, ChainSearch& search, Recorder& found) {
  const DigitSet pair = board.candidates(corners.front());
  const DigitSet shared = pair & board.candidates(corners.back());
  if (shared.size() != 1) return;
  for (House house : housesOf(corners.back())) {
    const CellSet node = board.places(shared.first(), house) - corners.back();
    if (!formNode(node) || found.partCount() > 0) continue;
    search.grow(AlmostAvoidableRectangle(corners, (pair - shared).first(),
                                         endLookingBeyond(house, node, shared.first()), node),
                levelsAfterPattern(1));
  }
}

}  // namespace

void findAlmostAvoidableRectangle(const Board& board, Recorder& found) {
  const StaticLinks links = StaticLinks::grouped(board);
  ChainSearch search(links, board, found);
  const CellSet solved = board.filledCells() - board.givens();
  for (Cell bivalue : board.bivalueCells()) {
    for (Orientation orientation : kOrientations) {
      const CellSet across = orientation.crossBeyondBox(bivalue);
      for (Cell beside : orientation.segment(bivalue) & solved) {
        const CellSet twins = board.placements(*board.value(beside)) & solved & across;
        if (twins.empty()) continue;
        const Cell opposite =
            crossing(orientation.line(twins.first()), orientation.crossLine(beside));
        growFrom(board, {bivalue, beside, twins.first(), opposite}, search, found);
        if (found.partCount() > 0) return;
      }
    }
  }
}

}  // namespace qelvani::chains
