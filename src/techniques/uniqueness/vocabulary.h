#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "board/board.h"
#include "board/orientation.h"

// The few words in which the patterns of this family are told.
namespace qelvani::uniqueness {

constexpr CellSet boxCells(Cell cell) { return boxOf(cell).cells(); }
constexpr CellSet lineCells(Orientation view, Cell cell) { return view.line(cell).cells(); }
constexpr CellSet crossCells(Orientation view, Cell cell) { return view.crossLine(cell).cells(); }
constexpr CellSet crossSegment(Orientation view, Cell cell) {
  return view.transposed().segment(cell);
}
constexpr CellSet lineBeyondBox(Orientation view, Cell cell) {
  return lineCells(view, cell) - boxCells(cell);
}
constexpr CellSet crossBeyondBox(Orientation view, Cell cell) {
  return crossCells(view, cell) - boxCells(cell);
}
constexpr bool sameBox(Cell a, Cell b) { return boxOf(a) == boxOf(b); }

// The cell on the line of one cell and the cross line of another.
constexpr Cell corner(Orientation view, Cell onLine, Cell onCrossLine) {
  return crossing(view.line(onLine), view.crossLine(onCrossLine));
}
// The cell of a line that stands level with a cell of a parallel line.
constexpr Cell facing(House line, Cell cell) {
  return crossing(line, Orientation::along(line).crossLine(cell));
}
constexpr std::array<CellSet, 3> segmentsOf(House line) {
  const Orientation view = Orientation::along(line);
  const auto at = [&](int position) { return view.segment(view.at(line.number(), position)); };
  return {at(1), at(4), at(7)};
}
// The two lines that share a chute with the line.
constexpr HouseSet siblingLines(House line) {
  return Orientation::along(line).chuteLines((line.number() + 2) / 3) - line;
}

// What is left of two cells, digits or houses without one of them.
template <typename Element>
constexpr Element otherThan(Element element, SmallSet<Element> two) {
  return (two - element).first();
}

// Two cells, digits or houses, first in ascending and then in descending order.
template <typename Element>
constexpr std::array<std::pair<Element, Element>, 2> bothOrders(SmallSet<Element> two) {
  return {{{two.first(), two.last()}, {two.last(), two.first()}}};
}

// The first cell of the first choice that has any.
constexpr std::optional<Cell> firstOf(std::initializer_list<CellSet> choices) {
  for (CellSet cells : choices) {
    if (cells.any()) return cells.first();
  }
  return std::nullopt;
}

inline int candidateCount(const Board& board, Cell cell) { return board.candidates(cell).size(); }
inline bool holdsAll(const Board& board, Cell cell, DigitSet digits) {
  return board.candidates(cell).contains(digits);
}
inline CellSet trivalueCells(const Board& board) { return board.cellsWithCount(3); }
inline CellSet cellsWithAtLeast(const Board& board, int count) {
  CellSet cells = board.emptyCells();
  for (int fewer = 0; fewer < count; ++fewer) cells -= board.cellsWithCount(fewer);
  return cells;
}
// The cells that have one of two digits, but not both.
inline CellSet cellsWithOneOf(const Board& board, DigitSet pair) {
  return board.places(pair.first()) ^ board.places(pair.last());
}
// The other cells with just the same candidates.
inline CellSet twinsOf(const Board& board, Cell cell) {
  return board.cellsWithExactly(board.candidates(cell)) - cell;
}

// Whether the digit has just two places in the house.
inline bool isConjugate(const Board& board, Digit digit, House house) {
  return board.places(digit, house).size() == 2;
}

inline CellSet filledCells(const Board& board, House house) {
  return board.filledCells() & house.cells();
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
