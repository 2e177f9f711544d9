#pragma once

#include <array>

#include "board/board.h"

namespace qelvani::trial {

// Two cells of a house, exactly one of which takes the digit. They are tried in this order.
struct ChoicePoint {
  Digit digit;
  House house;
  std::array<Cell, 2> cells;
};

inline constexpr int kMaxLevels = 8;
using ChoicePoints = InlineVector<ChoicePoint, kMaxLevels>;

// Each of these gives up to `limit` choice points, in board order.

// A bivalue cell, after the only other place that one of its digits has in one of its houses.
ChoicePoints conjugates(const Board& board, int limit);
// The same, but a cell is paired by preference with a twin: a peer that has the same two digits.
ChoicePoints twinsAndConjugates(const Board& board, int limit);
// For each box, the lowest digit that has two places in it.
ChoicePoints boxPairs(const Board& board, int limit);

}  // namespace qelvani::trial
