#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "board/board.h"
#include "board/orientation.h"

// The few words in which the patterns of this family are told.
namespace qelvani::uniqueness {

// The cell of a line that stands level with a cell of a parallel line.
constexpr Cell facing(House line, Cell cell) {
  return crossing(line, Orientation::along(line).crossLine(cell));
}

// The first cell of the first choice that has any.
constexpr std::optional<Cell> firstOf(std::initializer_list<CellSet> choices) {
  for (CellSet cells : choices) {
    if (cells.any()) return cells.first();
  }
  return std::nullopt;
}

inline CellSet cellsWithAtLeast(const Board& board, int count) {
  CellSet cells = board.emptyCells();
  for (int fewer = 0; fewer < count; ++fewer) cells -= board.cellsWithCount(fewer);
  return cells;
}
// The other cells with just the same candidates.
inline CellSet twinsOf(const Board& board, Cell cell) {
  return board.cellsWithExactly(board.candidates(cell)) - cell;
}

// Whether the digit has just two places in the house.
inline bool isConjugate(const Board& board, Digit digit, House house) {
  return board.places(digit, house).size() == 2;
}

// The filled cells that are no givens. A second solution could have other digits there.
inline CellSet solvedCells(const Board& board) { return board.filledCells() - board.givens(); }

inline DigitSet digitsPlaced(const Board& board, int times) {
  return kDigits.where([&](Digit digit) { return board.placements(digit).size() == times; });
}
// The first of the cells whose value is the digit.
inline std::optional<Cell> placementIn(const Board& board, Digit digit, CellSet cells) {
  return (board.placements(digit) & cells).firstIfAny();
}

// Whether every row, column and box holds either two of the cells or none.
inline bool pairsUpInEveryHouse(CellSet cells) {
  return std::ranges::all_of(kHouses, [&](House house) {
    const int count = (cells & house.cells()).size();
    return count == 0 || count == 2;
  });
}

// Whether the cells are bivalue, and each house has each of their candidates twice or not at all.
// Whatever fills such cells, their other candidates fill them too.
inline bool isGrave(const Board& board, CellSet cells) {
  return cells.within(board.bivalueCells()) && std::ranges::all_of(kDigits, [&](Digit digit) {
           return pairsUpInEveryHouse(board.places(digit) & cells);
         });
}

// A copy of the board to try something on, in which the cell has only these of its candidates.
inline Board narrowed(Board board, Cell cell, DigitSet kept) {
  for (Digit digit : ~kept) board.strike(digit, cell);
  return board;
}

// Those of the cells that have a box to themselves.
constexpr CellSet aloneInBox(CellSet cells) {
  return cells.where([&](Cell cell) { return (cells & boxCells(cell)) == cell; });
}

}  // namespace qelvani::uniqueness
