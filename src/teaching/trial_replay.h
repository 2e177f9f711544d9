#pragma once

#include <variant>

#include "teaching/solve.h"

namespace qelvani {

// Plays a logged trial again, one placement or propagation at a time, on a board of its own.
class TrialReplay {
 public:
  struct Assumption {
    Candidate trial;
  };
  // The grid is full, or a cell has run out of candidates.
  struct Conclusion {};
  using Move = std::variant<Assumption, Propagation, Single, Conclusion>;

  TrialReplay(const Board& board, TrialLog log) : board_(board), log_(std::move(log)) {}

  const Board& board() const { return board_; }
  Move next();

 private:
  void fill(Cell cell, Digit digit);

  Board board_;
  TrialLog log_;
  std::size_t singlesPlayed_ = 0;
  std::optional<Cell> pending_;
};

}  // namespace qelvani
