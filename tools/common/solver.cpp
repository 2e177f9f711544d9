/*
 * Finds solutions by depth-first search on copies of the board. Each round takes the cell or house
 * with the fewest options, then places a forced digit, or tries one candidate and afterwards
 * strikes it, until enough solutions are found.
 */
#include "common/solver.h"

#include <algorithm>

namespace qelvani::tools {
namespace {

// Candidates of which exactly one is true: those of a cell, or those of a digit in a house.
struct Choice {
  CellSet cells;
  DigitSet digits;

  int size() const { return cells.size() * digits.size(); }
};

// Needs at least one empty cell, or the first loop finds nothing to stop at. A result of size 0
// means a contradiction, and size 1 a forced digit.
Choice narrowestChoice(const Board& board) {
  int count = 0;
  while (board.cellsWithCount(count).empty()) ++count;
  const Cell cell = board.cellsWithCount(count).first();
  Choice best{cell, board.candidates(cell)};
  for (Digit digit : kDigits) {
    if (best.size() <= 1) break;
    for (House house : kHouses) {
      const CellSet places = board.places(digit, house);
      // A digit already placed in the house needs no place there, so having none is no
      // contradiction.
      if (places.size() < best.size() && !board.placements(digit).intersects(house.cells())) {
        best = {places, digit};
      }
    }
  }
  return best;
}

void search(Board board, std::size_t limit, std::vector<Grid>& found) {
  while (board.emptyCells().any()) {
    const Choice choice = narrowestChoice(board);
    if (choice.size() == 0) return;
    const Cell cell = choice.cells.first();
    const Digit digit = choice.digits.first();
    if (choice.size() == 1) {
      board.place(cell, digit);
      continue;
    }
    Board trial = board;
    trial.place(cell, digit);
    search(trial, limit, found);
    if (found.size() >= limit) return;
    // The solutions with this candidate are already in, so striking it keeps later rounds from
    // finding them again.
    board.strike(digit, cell);
  }
  found.push_back(board.values());
}

bool repeatsADigit(const Board& board) {
  return std::ranges::any_of(board.filledCells(), [&](Cell cell) {
    return board.placements(*board.value(cell)).intersects(peers(cell));
  });
}

}  // namespace

std::vector<Grid> solutions(const Board& board, int limit) {
  std::vector<Grid> found;
  // The search looks only at empty cells, so equal digits already placed in one house would go
  // unnoticed.
  if (!repeatsADigit(board)) search(board, limit, found);
  return found;
}

std::optional<Grid> onlySolution(const Board& board) {
  const std::vector<Grid> found = solutions(board, 2);
  return found.size() == 1 ? std::optional(found.front()) : std::nullopt;
}

}  // namespace qelvani::tools
