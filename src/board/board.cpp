/*
 * Keeps the candidates in three matching views, by cell, by digit and by count, which strike, fill
 * and resetCandidates must change together.
 */
#include "board/board.h"

namespace qelvani {

Board::Board() { resetCandidates(); }

Board::Board(const Grid& givens) : Board() {
  givens_ = qelvani::filledCells(givens);
  for (Cell cell : givens_) place(cell, *givens[cell]);
}

CellSet Board::strike(Digit digit, CellSet cells) {
  const CellSet struck = cells & places_[digit];
  places_[digit] -= struck;
  for (Cell cell : struck) {
    const int count = candidates_[cell].size();
    candidates_[cell] -= digit;
    // The count was read before the removal: a cell going from 3 candidates to 2 leaves group 3
    // and joins group 2.
    byCount_[count] -= cell;
    byCount_[count - 1] |= cell;
  }
  return struck;
}

void Board::fill(Cell cell, Digit digit) {
  if (values_[cell]) placements_[*values_[cell]] -= cell;
  for (Digit candidate : candidates_[cell]) places_[candidate] -= cell;
  // The cell joins no other group, not even group 0, so deadCells does not report filled cells.
  byCount_[candidates_[cell].size()] -= cell;
  candidates_[cell] = {};
  empty_ -= cell;
  placements_[digit] |= cell;
  values_[cell] = digit;
}

void Board::resetCandidates() {
  places_.fill(empty_);
  byCount_ = {};
  byCount_[Digit::kCount] = empty_;
  for (Cell cell : empty_) candidates_[cell] = kDigits;
  for (Cell cell : filledCells()) propagate(cell);
}

}  // namespace qelvani
