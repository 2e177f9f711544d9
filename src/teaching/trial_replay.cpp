/*
 * Replays a logged trial on its own board: the assumption first, then a propagation after each
 * fill before the next logged single.
 */
#include "teaching/trial_replay.h"

#include <utility>

namespace qelvani {

TrialReplay::Move TrialReplay::next() {
  if (board_.isEmpty(log_.trial.cell)) {
    fill(log_.trial.cell, log_.trial.digit);
    return Assumption{log_.trial};
  }
  // Checked before pending_, so the digit that fills the grid is not propagated.
  if (board_.emptyCells().empty() || board_.deadCells().any()) return Conclusion{};
  if (const std::optional<Cell> cell = std::exchange(pending_, std::nullopt)) {
    return Propagation{{*cell, *board_.value(*cell)}, board_.propagate(*cell)};
  }
  if (singlesPlayed_ == log_.singles.size()) return Conclusion{};
  const Single single = log_.singles[singlesPlayed_++];
  fill(single.cell, single.digit);
  return single;
}

void TrialReplay::fill(Cell cell, Digit digit) {
  board_.fill(cell, digit);
  pending_ = cell;
}

}  // namespace qelvani
