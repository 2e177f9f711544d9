/*
 * Looks for death blossoms around cells with three candidates. Each such cell is matched with up
 * to three kinds of partner, and the anchor they form goes to the builder for three, four or five
 * petals. The search ends once a blossom that strikes something is recorded.
 */
#include <ranges>

#include "techniques/als/als.h"
#include "techniques/als/blossom.h"

namespace qelvani::als {
namespace {

bool record(const std::optional<Blossom>& blossom, Recorder& found) {
  if (!blossom) return false;
  const CellSet pattern = setOf(blossom->cells);
  if (!found.strike(blossom->digits, blossom->targets - pattern, blossom->cells)) return false;

  // A cell of two petals shows the digit of the later one.
  CellSet shown;
  for (const Blossom::Petal& petal : std::views::reverse(blossom->petals)) {
    found.highlight(petal.cells - shown, petal.digit);
    shown |= petal.cells;
  }
  found.mark(shown, CellCode::kSingledOut);
  found.highlightCandidates(blossom->stem);
  found.highlightCandidates(pattern, blossom->digits);
  return found.commit(blossom->names);
}

}  // namespace

void findDeathBlossom(const Board& board, Recorder& found) {
  CellSet untried = board.trivalueCells();
  while (untried.any()) {
    const Cell cell = untried.first();
    const DigitSet digits = board.candidates(cell);
    const Sieve partners = Anchor::partners(board, cell);
    untried -= cell;

    if (const auto twin = partners.in(untried).with(digits).first()) {
      // Untried cells have three candidates, so a twin has the very same three. It is then done
      // with as a starting cell too, even if no blossom comes of it.
      untried -= *twin;
      if (record(threePetalBlossom(Anchor(board, cell, *twin)), found)) return;
    }
    if (const auto pair = partners.sized(2).withTwoOf(digits).first()) {
      const Anchor anchor(board, cell, *pair);
      // A neighbour that is looked at as a petal is not tried as an anchor.
      if (board.candidates(anchor.neighbour()).intersects(digits)) untried -= anchor.neighbour();
      if (record(fourPetalBlossom(anchor), found)) return;
    }
    // For a cell with 1, 2 and 3 this may be a partner with 1, 2, 3 and 7, whose extra 7 the
    // builder then needs in the neighbour.
    if (const auto quad = partners.sized(4).with(digits).first()) {
      if (record(fivePetalBlossom(Anchor(board, cell, *quad)), found)) return;
    }
  }
}

}  // namespace qelvani::als
