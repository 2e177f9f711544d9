// A box set with a line cell. The set has x only in the pivot, z only in the opposite cell, and q
// only on the pivot's line, where a wing cell has just x, z and q. If the opposite cell is not z,
// the set takes x and q on that line, which leaves z for the wing. So no cell that sees both the
// opposite cell and the wing can be z. A second digit like q may go along with it.
//
//   xq  q  * | xzq  .  .
//   .   .  z | *    *  *

#include "board/sieve.h"
#include "techniques/als/almost_locked_set.h"
#include "techniques/als/als.h"

namespace qelvani::als {
namespace {

// Of the pivot's first two spare digits, those that the set holds several times and only on `line`.
DigitSet confinedDigits(const Board& board, const Als& set, DigitSet spare, House line) {
  if (spare.size() > 2) spare = {spare.first(), spare.nth(1)};
  return spare.where([&](Digit digit) {
    const CellSet places = board.places(digit) & set.cells;
    return places.size() >= 2 && places.within(line.cells());
  });
}

bool recordWithPivot(const Board& board, const Als& set, const Exit& pivotExit,
                     const Exit& opposite, Recorder& found) {
  const Cell pivot = pivotExit.cells.first();
  const DigitSet exitDigits = {pivotExit.digit, opposite.digit};
  const DigitSet spare = board.candidates(pivot) - exitDigits - board.candidatesIn(opposite.cells);
  for (House line : {rowOf(pivot), columnOf(pivot)}) {
    const DigitSet confined = confinedDigits(board, set, spare, line);
    if (confined.empty()) continue;
    const auto wing = Sieve(board, line.cells()).withOnly(exitDigits | confined).first();
    if (!wing) continue;

    CellList pattern = set.ordered;
    pattern.push_back(*wing);
    if (!found.strike(opposite.digit, (opposite.seers & peers(*wing)) - set.cells, pattern)) {
      continue;
    }
    found.highlightCandidates(setOf(pattern), exitDigits | confined);
    return found.commit();
  }
  return false;
}

}  // namespace

void findBoxSetWithLineCell(const Board& board, Recorder& found) {
  // No line holds both exits, so no set of a line could stand in for one of these.
  for (const Als& set : listSets(board, kBoxes)) {
    if (set.size() < 3 || !set.first.isSingle() || !set.second.isSingle() ||
        sharedLine(set.first.cells | set.second.cells)) {
      continue;
    }
    if (recordWithPivot(board, set, set.first, set.second, found) ||
        recordWithPivot(board, set, set.second, set.first, found)) {
      return;
    }
  }
}

}  // namespace qelvani::als
