#pragma once

#include <optional>

#include "board/board.h"
#include "board/finding.h"

namespace qelvani {

// The first cell with one candidate left.
std::optional<Single> findNakedSingle(const Board& board);
// The first digit with one place left in a house: by house, boxes first, then by digit.
std::optional<Single> findHiddenSingle(const Board& board);
// A naked single, else a hidden one.
std::optional<Single> findSingle(const Board& board);

}  // namespace qelvani
