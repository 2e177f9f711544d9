#pragma once

#include "techniques/module.h"

// Fish: patterns of one digit. Each of n houses, the base sets, needs the digit once. If n other
// houses, the cover sets, hold all of those places, the digit can stand nowhere else in them.
// Places that the cover sets miss are fins, and then only cells that also see the fins lose it.
namespace qelvani::fish {

// Plain, finned and degenerate X-wings. The only search here that reports more than one fish.
void findXWings(const Board& board, Recorder& found);

// Searches over sets of parallel base lines.
void findBasicAndFinnedFish(const Board& board, Recorder& found);
void findComplexFish(const Board& board, Recorder& found);

// Searches from one line or box.
void findFinnedFrankenXWing(const Board& board, Recorder& found);
void findRowFrankenSwordfish(const Board& board, Recorder& found);
void findTwoBoxFinnedSwordfish(const Board& board, Recorder& found);
void findInnerFinnedMutant(const Board& board, Recorder& found);
void findMixedFinMutant(const Board& board, Recorder& found);
void findCannibalOrUnsaturatedFish(const Board& board, Recorder& found);
void findUnsaturatedWhale(const Board& board, Recorder& found);

}  // namespace qelvani::fish
