#pragma once

#include "board/recorder.h"

namespace qelvani::uniqueness {

// Reverse loops that start from a digit with two, or with five, placements. Each tells whether it
// recorded a find.
bool tryReverseLoop(const Board& board, Recorder& found);
bool tryMultiPathReverseLoop(const Board& board, Recorder& found);

}  // namespace qelvani::uniqueness
