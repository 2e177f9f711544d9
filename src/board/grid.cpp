/*
 * Converts grids to and from text and tests them against the rules and each other; the 0 that
 * toText writes reads back as an empty cell, so a grid survives the round trip.
 */
#include "board/grid.h"

#include <algorithm>

#include "board/house.h"

namespace qelvani {

Grid gridFromText(std::string_view text) {
  Grid grid;
  const int length = std::min<int>(text.size(), Cell::kCount);
  for (int i = 0; i < length; ++i) {
    if ('1' <= text[i] && text[i] <= '9') grid[Cell::fromIndex(i)] = Digit(text[i] - '0');
  }
  return grid;
}

std::string toText(const Grid& grid) {
  std::string text;
  for (std::optional<Digit> digit : grid)
    text += static_cast<char>('0' + (digit ? digit->value() : 0));
  return text;
}

CellSet filledCells(const Grid& grid) {
  return kCells.where([&](Cell cell) { return grid[cell].has_value(); });
}

bool isSolution(const Grid& grid) {
  return std::ranges::all_of(kHouses, [&](House house) {
    DigitSet present;
    for (Cell cell : house.cells()) {
      if (grid[cell]) present |= *grid[cell];
    }
    // A house has nine cells, so all nine digits can be present only if no cell is empty and no
    // digit repeats.
    return present == kDigits;
  });
}

bool extends(const Grid& whole, const Grid& part) {
  // Empty cells of the part are not compared, so an empty part is extended by any grid.
  return std::ranges::all_of(filledCells(part),
                             [&](Cell cell) { return whole[cell] == part[cell]; });
}

}  // namespace qelvani
