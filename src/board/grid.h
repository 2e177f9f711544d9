#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/cell.h"

namespace qelvani {

// Digits without candidates: a puzzle's givens, its solution, or what the user has typed.
using Grid = PerCell<std::optional<Digit>>;

// Reads up to 81 characters row by row. Anything but 1 to 9 leaves its cell empty.
Grid gridFromText(std::string_view text);
// 81 characters, with 0 for an empty cell.
std::string toText(const Grid& grid);

CellSet filledCells(const Grid& grid);
// Full, and no digit twice in a house.
bool isSolution(const Grid& grid);
// Every digit of `part` stands in the same cell of `whole`.
bool extends(const Grid& whole, const Grid& part);

}  // namespace qelvani
