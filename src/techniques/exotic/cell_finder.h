#pragma once

#include <optional>

#include "board/board.h"
#include "techniques/exotic/thirds.h"

// For patterns that are assembled cell by cell, each of a prescribed shape.
namespace qelvani::exotic {

// The candidates a cell must have: `count` in all, among them `all` and exactly one of `oneOf`.
struct Shape {
  int count;
  DigitSet all;
  DigitSet oneOf = {};
};

inline CellSet cellsShaped(const Board& board, CellSet region, Shape shape) {
  return (region & board.cellsWithCount(shape.count)).where([&](Cell cell) {
    const DigitSet candidates = board.candidates(cell);
    return candidates.contains(shape.all) &&
           (shape.oneOf.empty() || ((candidates - shape.all) & shape.oneOf).size() == 1);
  });
}

inline std::optional<Cell> firstShaped(const Board& board, CellSet region, Shape shape) {
  return cellsShaped(board, region, shape).firstIfAny();
}

// The first cell whose candidates are just these `count` digits. There is none if two of the digits
// meant for it turn out to be the same, for then one cell could fill two roles.
inline std::optional<Cell> firstWithOnly(const Board& board, CellSet region, int count,
                                         DigitSet digits) {
  return digits.size() == count ? firstShaped(board, region, {count, digits}) : std::nullopt;
}

// The one candidate of the cell besides `known`.
inline Digit otherDigit(const Board& board, Cell cell, DigitSet known) {
  return (board.candidates(cell) - known).first();
}

// The cells of a line outside the boxes of the given cells.
constexpr CellSet beyond(House line, CellSet cells) {
  return line.cells() - cellsOf(boxesMeeting(cells));
}

// Hands out each cell once, from a choice that strikes may change in between.
class UntriedCells {
 public:
  std::optional<Cell> next(CellSet choice) {
    const std::optional<Cell> cell = (choice - tried_).firstIfAny();
    if (cell) tried_ |= *cell;
    return cell;
  }

 private:
  CellSet tried_;
};

}  // namespace qelvani::exotic
