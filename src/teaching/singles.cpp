/*
 * Looks for a forced digit, first cell by cell and then house by house, without changing the
 * board.
 */
#include "teaching/singles.h"

namespace qelvani {

std::optional<Single> findNakedSingle(const Board& board) {
  const std::optional<Cell> cell = board.cellsWithCount(1).firstIfAny();
  if (!cell) return std::nullopt;
  return Single{*cell, board.candidates(*cell).first()};
}

std::optional<Single> findHiddenSingle(const Board& board) {
  for (House house : kHouses) {
    DigitSet seen;
    DigitSet seenAgain;
    for (Cell cell : board.emptyCells(house)) {
      // The repeat is noted before the digits join seen; otherwise every digit would count as
      // repeated. Cells with 12, 23 and 23 leave only 1 seen once.
      seenAgain |= seen & board.candidates(cell);
      seen |= board.candidates(cell);
    }
    if (const std::optional<Digit> digit = (seen - seenAgain).firstIfAny()) {
      return Single{board.places(*digit, house).first(), *digit, house};
    }
  }
  return std::nullopt;
}

std::optional<Single> findSingle(const Board& board) {
  const std::optional<Single> naked = findNakedSingle(board);
  return naked ? naked : findHiddenSingle(board);
}

}  // namespace qelvani
