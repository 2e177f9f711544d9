#pragma once

#include <optional>

#include "board/board.h"

namespace qelvani {

// Narrows cells down by their candidates, so that a pattern's cell reads as its description:
//
//   Sieve(board, house.cells()).sized(3).with(extra).withOneOf(pair).first()
class Sieve {
 public:
  Sieve(const Board& board, CellSet cells) : board_(board), cells_(cells) {}

  // With this many candidates.
  Sieve sized(int count) const { return in(board_.cellsWithCount(count)); }
  Sieve sized(int count, int orCount) const {
    return in(board_.cellsWithCount(count) | board_.cellsWithCount(orCount));
  }

  Sieve with(DigitSet digits) const { return in(board_.cellsWithAll(digits)); }
  Sieve withOnly(DigitSet digits) const { return in(board_.cellsWithExactly(digits)); }
  Sieve withAnyOf(DigitSet digits) const { return in(board_.cellsWithAny(digits)); }
  Sieve without(DigitSet digits) const { return except(board_.cellsWithAny(digits)); }
  // With exactly so many of the digits, whatever else they have.
  Sieve withSomeOf(int count, DigitSet digits) const {
    return in(cells_.where(
        [&](Cell cell) { return (board_.candidates(cell) & digits).size() == count; }));
  }
  Sieve withOneOf(DigitSet digits) const { return withSomeOf(1, digits); }
  Sieve withTwoOf(DigitSet digits) const { return withSomeOf(2, digits); }

  Sieve in(CellSet cells) const { return {board_, cells_ & cells}; }
  Sieve except(CellSet cells) const { return {board_, cells_ - cells}; }
  Sieve after(Cell cell) const { return {board_, cells_.after(cell)}; }

  CellSet cells() const { return cells_; }
  std::optional<Cell> first() const { return cells_.firstIfAny(); }
  CellSet::Iterator begin() const { return cells_.begin(); }
  CellSet::Iterator end() const { return cells_.end(); }

 private:
  const Board& board_;
  CellSet cells_;
};

}  // namespace qelvani
