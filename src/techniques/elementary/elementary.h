#pragma once

#include "techniques/module.h"

namespace qelvani::elementary {

void findLockedCandidates(const Board& board, Recorder& found);
// The two subset searches bear any board, a contradictory one included.
void findNakedSubsets(const Board& board, Recorder& found);
void findHiddenSubsets(const Board& board, Recorder& found);

}  // namespace qelvani::elementary
