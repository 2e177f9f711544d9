/*
 * Keeps the board, the causes of struck candidates, the fill order and the stored hint in step as
 * a puzzle is solved. A single waits in pending_ until propagatePending strikes it from its peers,
 * while place does both at once. Both routes end in propagate, which records the cause for each
 * peer it struck. Placing, filling a dead cell and applying a module also call touch, which drops
 * a hint whose cell changed.
 */
#include "teaching/solve.h"

#include <algorithm>

namespace qelvani {

Solve::Solve(const Grid& givens) : board_(givens) {
  // A candidate's cause is the first given that excludes it.
  PerDigit<CellSet> explained;
  for (Cell given : board_.givens()) {
    const Digit digit = *givens[given];
    fillOrder_[given] = ++fillCount_;
    for (Cell peer : (peers(given) & board_.emptyCells()) - explained[digit]) {
      causes_[peer][digit] = given;
    }
    explained[digit] |= peers(given);
  }
}

void Solve::adoptFillOrder(const PerCell<int>& stored) {
  // Once every cell has a number, the stored order is ignored. Otherwise its positive entries win,
  // and fillCount_ stays as it was.
  if (std::ranges::find(fillOrder_, 0) == fillOrder_.end()) return;
  for (Cell cell : kCells) {
    if (stored[cell] > 0) fillOrder_[cell] = stored[cell];
  }
}

void Solve::placeSingle(Single single) {
  board_.fill(single.cell, single.digit);
  touch(single.cell);
  causes_[single.cell][single.digit] = single.cell;
  fillOrder_[single.cell] = ++fillCount_;
  pending_ |= single.cell;
}

std::optional<Propagation> Solve::propagatePending() {
  if (pending_.empty()) return std::nullopt;
  return propagate(pending_.first());
}

Propagation Solve::place(Cell cell, Digit digit) {
  board_.fill(cell, digit);
  touch(cell);
  return propagate(cell);
}

void Solve::takeOver(const Grid& byHand) {
  for (Cell cell : filledCells(byHand) & board_.emptyCells()) place(cell, *byHand[cell]);
}

std::optional<Cell> Solve::fillDeadCell() {
  const std::optional<Cell> cell = board_.deadCells().firstIfAny();
  if (!cell) return std::nullopt;
  DigitSet lacking;
  // Each house offers just its last missing digit. If the box and column lack only 5 and the row
  // lacks 3 and 5, all offer 5 and the cell is filled.
  for (House house : housesOf(*cell)) lacking |= (~board_.valuesIn(house.cells())).last();
  if (lacking.size() != 1) return std::nullopt;
  board_.fill(*cell, lacking.first());
  touch(*cell);
  return cell;
}

void Solve::correct(const Grid& digits) {
  for (Cell cell : filledCells(digits)) board_.fill(cell, *digits[cell]);
  board_.resetCandidates();
  pending_ = {};
  memory_ = {};
  for (Cell filled : board_.filledCells()) {
    const Digit value = *board_.value(filled);
    for (Cell peer : peers(filled) & board_.emptyCells()) {
      // A cause that still includes a peer holding this digit is kept; any other is replaced by
      // the filled cell.
      const CellSet excluding = board_.placements(value) & peers(peer);
      if (!causes_[peer][value].intersects(excluding)) causes_[peer][value] = filled;
    }
  }
}

Finding Solve::apply(const Module& module, Arguments arguments) {
  Finding finding = module.run(board_, arguments, memory_);
  for (const Part& part : finding.parts) {
    for (const Strike& strike : part.strikes) {
      causes_[strike.cell][strike.digit] = setOf(strike.cause);
      touch(strike.cell);
    }
  }
  return finding;
}

Propagation Solve::propagate(Cell cell) {
  const Propagation propagation{{cell, *board_.value(cell)}, board_.propagate(cell)};
  for (Cell peer : propagation.struck) causes_[peer][propagation.placed.digit] = cell;
  touch(propagation.struck);
  pending_ -= cell;
  return propagation;
}

void Solve::touch(CellSet cells) {
  if (hinted_ && cells.contains(hinted_->cell)) hinted_.reset();
}

}  // namespace qelvani
