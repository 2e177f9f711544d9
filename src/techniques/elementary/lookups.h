#pragma once

#include "board/orientation.h"
#include "board/sieve.h"
#include "techniques/scans.h"

// The small questions that patterns of two- and three-candidate cells keep asking.
namespace qelvani::elementary {

// The cells with two candidates that have all of `held` and none of `lacked`.
inline CellSet bivalues(const Board& board, DigitSet held, DigitSet lacked = {}) {
  return Sieve(board, board.bivalueCells()).with(held).without(lacked).cells();
}

// The same, with three candidates.
inline CellSet trivalues(const Board& board, DigitSet held, DigitSet lacked = {}) {
  return Sieve(board, board.trivalueCells()).with(held).without(lacked).cells();
}

// The cells with two candidates, of which exactly one belongs to `pair`.
inline CellSet bivaluesSharingOne(const Board& board, DigitSet pair) {
  return board.bivalueCells() & board.cellsWithOneOf(pair);
}

inline CellSet cellsWithAtMostThree(const Board& board) {
  return board.cellsWithCount(1) | board.bivalueCells() | board.trivalueCells();
}

}  // namespace qelvani::elementary
