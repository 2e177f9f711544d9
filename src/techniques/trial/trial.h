#pragma once

#include "techniques/module.h"

namespace qelvani::trial {

void findPatternOverlay(const Board& board, Recorder& found);
void findTwoPlaceTrial(const Board& board, Recorder& found);
void findThreePlaceTrials(const Board& board, Recorder& found);

void findByBruteForce(const Board& board, Arguments, SolveMemory& memory, Recorder& found);
// The first argument chooses the last probe: 1 for places in lines, 2 for trivalue cells.
void findByDeepBruteForce(const Board& board, Arguments arguments, SolveMemory& memory,
                          Recorder& found);
void findByTemplatePair(const Board& board, Arguments, SolveMemory& memory, Recorder& found);

}  // namespace qelvani::trial
