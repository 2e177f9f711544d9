/*
 * Pops stored placements, passing over cells that are already filled, until one is recorded or the
 * stack is empty.
 */
#include "techniques/trial/reveal.h"

namespace qelvani::trial {

bool revealNext(const Board& board, PlacementStack& stored, Recorder& found, NamesView names) {
  while (!stored.empty()) {
    const auto [cell, digit] = stored.back();
    // Popped before the checks, so a placement that is passed over does not come up again.
    stored.pop_back();
    if (!board.isEmpty(cell)) continue;
    if (!board.has(cell, digit)) {
      stored.clear();
    } else if (found.keepOnly(digit, cell, CellSet(cell))) {
      found.highlight(cell, digit);
      return found.commit(names);
    }
  }
  return false;
}

}  // namespace qelvani::trial
