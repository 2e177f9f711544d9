// The three-place wing. A digit x has three places in a line, and each is seen by a cell {x, y}.
// Whichever place takes x, one of the three wings is y, so y leaves the cells that see them all.

#include "techniques/chains/chains.h"
#include "techniques/chains/pattern_parts.h"

namespace qelvani::chains {
namespace {

bool strikeByWings(const Board& board, Digit digit, CellSet places, Cell firstWing,
                   Recorder& found) {
  const DigitSet pair = board.candidates(firstWing);
  const Digit wingDigit = (pair - digit).first();
  const CellSet wings = board.cellsWithExactly(pair) - places - firstWing;
  CellSet triedSecond;
  for (Cell secondWing : (wings & peers(places.nth(1)))) {
    triedSecond |= secondWing;
    const CellSet targets =
        (board.places(wingDigit) & commonPeers({firstWing, secondWing})) - places;
    if (targets.within(triedSecond)) continue;
    for (Cell thirdWing : (wings & peers(places.last())) - secondWing) {
      if (!targets.intersects(peers(thirdWing))) continue;
      CellList cause = places;
      cause.append({firstWing, secondWing, thirdWing});
      found.strike(wingDigit, targets & peers(thirdWing), cause);
      found.highlight(setOf(cause), digit);
      found.highlight(setOf(cause) - places, wingDigit);
      return found.commit();
    }
  }
  return false;
}

}  // namespace

void findThreePlaceWing(const Board& board, Recorder& found) {
  found.limitParts(1);
  forEachDigitInLines(board, 3, [&](House, Digit digit, CellSet places) {
    const CellSet wings = (board.bivalueCells() & board.places(digit)) - places;
    for (Cell wing : (wings & peers(places.first()))) {
      if (found.full() || strikeByWings(board, digit, places, wing, found)) return;
    }
  });
}

}  // namespace qelvani::chains
