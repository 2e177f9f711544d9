#pragma once

#include <optional>

#include "board/board.h"
#include "board/finding.h"
#include "techniques/module.h"

namespace qelvani {

// A placed value, and the peers that lose it.
struct Propagation {
  Candidate placed;
  CellSet struck;
};

// A puzzle being solved: its board, and everything else that outlives a click. Loading a puzzle
// replaces the whole value.
class Solve {
 public:
  Solve() = default;
  explicit Solve(const Grid& givens);

  const Board& board() const { return board_; }
  const SolveMemory& memory() const { return memory_; }
  // The cells that last struck the digit from the cell.
  CellSet cause(Cell cell, Digit digit) const { return causes_[cell][digit]; }

  // Givens count from 1, then each single as it is placed. Other cells have 0.
  const PerCell<int>& fillOrder() const { return fillOrder_; }
  int fillCount() const { return fillCount_; }
  void recount() { fillCount_ = board_.filledCells().size(); }
  void adoptFillOrder(const PerCell<int>& stored);

  // A single is placed by one step and struck from its peers by the next.
  void placeSingle(Single single);
  std::optional<Propagation> propagatePending();
  // Places and propagates a digit that did not come from a step. It gets no fill order.
  Propagation place(Cell cell, Digit digit);
  // Places every digit that the user has put into an empty cell.
  void takeOver(const Grid& byHand);
  // Gives the first cell without candidates the digit that its box, row and column all lack, if
  // they agree on one.
  std::optional<Cell> fillDeadCell();
  // Puts these digits in place of wrong values, and forgets every deduction, since any may have
  // rested on them.
  void correct(const Grid& digits);

  Finding apply(const Module& module, Arguments arguments);
  // Takes a candidate away for no stated reason, to set up a position.
  void strike(Candidate candidate) { board_.strike(candidate.digit, candidate.cell); }

  // What the hint has pointed at and will place next. It lapses when its cell changes.
  std::optional<Candidate> hinted() const { return hinted_; }
  void setHinted(std::optional<Candidate> candidate) { hinted_ = candidate; }

 private:
  Propagation propagate(Cell cell);
  void touch(CellSet cells);

  Board board_;
  SolveMemory memory_;
  PerCell<PerDigit<CellSet>> causes_;
  PerCell<int> fillOrder_;
  int fillCount_ = 0;
  CellSet pending_;
  std::optional<Candidate> hinted_;
};

}  // namespace qelvani
