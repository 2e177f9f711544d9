/*
 * Declares searches that share one signature: each takes the board as const and a recorder by
 * reference and returns nothing, so a caller learns of a find only through what the recorder then
 * holds.
 */
#pragma once

#include "techniques/module.h"

namespace qelvani::dynamic {

void findWeakHingeChains(const Board& board, Recorder& found);
void findStrongHingeChains(const Board& board, Recorder& found);
void findNestedSetChains(const Board& board, Recorder& found);
void findRectangleFishChains(const Board& board, Recorder& found);
void findTrivalueSetChain(const Board& board, Recorder& found);

void findDynamicCellLoops(const Board& board, Recorder& found);
void findNestedCellLoops(const Board& board, Recorder& found);
void findNestedRegionLoops(const Board& board, Recorder& found);
void findGroupedCellLoops(const Board& board, Recorder& found);
void findGroupedRegionLoops(const Board& board, Recorder& found);

}  // namespace qelvani::dynamic
