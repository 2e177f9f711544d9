#pragma once

#include "techniques/trial/trial_board.h"

// The last level of a brute-force search. A probe assumes candidates one at a time, and removes one
// that is refuted, until the grid is solved, the board itself is refuted or it has tried them all.
namespace qelvani::trial {

struct ProbeResult {
  bool solved = false;
  int removals = 0;
};

// Tries the digits that have two or three places in a row until one place is removed, and then
// likewise in the columns.
ProbeResult probeLinePlaces(const TrialBoard& start);
// Tries the cells that have three candidates at the start, removing at most one from each.
ProbeResult probeTrivalueCells(const TrialBoard& start);

}  // namespace qelvani::trial
