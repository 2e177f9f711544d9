#pragma once

#include <optional>

#include "board/board.h"

// Ways to go over a board that may change on the way.
namespace qelvani {

// Gives cells a turn each. A cell that only becomes eligible through a strike still gets its turn,
// even if it stands before those that have had theirs.
class Turns {
 public:
  std::optional<Cell> next(CellSet eligible) {
    const std::optional<Cell> cell = (eligible - done_).firstIfAny();
    if (cell) pass(*cell);
    return cell;
  }
  void pass(CellSet cells) { done_ |= cells; }

 private:
  CellSet done_;
};

// Calls visit(line, digit, places) for each digit with so many places in a row, then in a column.
template <typename Visit>
void forEachDigitInLines(const Board& board, int placeCount, Visit visit) {
  for (House line : kLines) {
    for (Digit digit : kDigits) {
      const CellSet places = board.places(digit, line);
      if (places.size() == placeCount) visit(line, digit, places);
    }
  }
}

}  // namespace qelvani
