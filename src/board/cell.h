#pragma once

#include <cassert>
#include <compare>
#include <cstdint>

#include "board/containers.h"
#include "board/digit.h"
#include "board/small_set.h"

namespace qelvani {

// One of the 81 cells. Cells compare in board order: row by row, left to right.
// Rows, columns and boxes are numbered from 1.
class Cell {
 public:
  static constexpr int kCount = 81;

  constexpr Cell() = default;
  static constexpr Cell fromIndex(int index) {
    assert(0 <= index && index < kCount);
    Cell cell;
    cell.index_ = static_cast<std::uint8_t>(index);
    return cell;
  }
  static constexpr Cell at(int row, int column) {
    assert(1 <= column && column <= 9);
    return fromIndex((row - 1) * 9 + column - 1);
  }
  static constexpr Cell fromId(int id) { return at(id / 10, id % 10); }

  constexpr int index() const { return index_; }
  constexpr int row() const { return index_ / 9 + 1; }
  constexpr int column() const { return index_ % 9 + 1; }
  constexpr int box() const { return index_ / 27 * 3 + index_ % 9 / 3 + 1; }
  // The number the user reads off the axes: 11 to 99, row first.
  constexpr int id() const { return row() * 10 + column(); }
  constexpr auto operator<=>(const Cell&) const = default;

 private:
  std::uint8_t index_ = 0;
};

using CellSet = SmallSet<Cell>;
// Cells in an order that matters, such as along a chain. A cell may occur more than once.
using CellList = InlineVector<Cell, 127>;
template <typename Value>
using PerCell = ArrayBy<Cell, Value>;

inline constexpr CellSet kCells = CellSet::all();

// A digit in a cell.
struct Candidate {
  Cell cell;
  Digit digit;

  constexpr auto operator<=>(const Candidate&) const = default;
};

}  // namespace qelvani
