#pragma once

#include <array>

#include "board/house.h"

namespace qelvani {

// A way of looking at the board, along its rows or along its columns, so that a rule is written
// once for both. The board itself is never transposed: "first" still means first in board order.
//
//                 cross line
//          +-------+---|---+-------+
//   line ----------|---+---|----------    A chute is three lines through the same three boxes.
//          |       |   |   |       |      A segment is the three cells a line shares with a box.
//          +-------+---|---+-------+
class Orientation {
 public:
  constexpr Orientation() = default;
  static constexpr Orientation rows() { return Orientation(HouseKind::kRow); }
  static constexpr Orientation columns() { return Orientation(HouseKind::kColumn); }
  // The orientation in which the given row or column is a line.
  static constexpr Orientation along(House line) { return Orientation(line.kind()); }

  constexpr bool isRows() const { return lineKind_ == HouseKind::kRow; }
  constexpr Orientation transposed() const { return isRows() ? columns() : rows(); }

  constexpr HouseKind lineKind() const { return lineKind_; }
  constexpr HouseKind crossKind() const { return transposed().lineKind_; }
  constexpr HouseSet lines() const { return housesOfKind(lineKind()); }
  constexpr HouseSet crossLines() const { return housesOfKind(crossKind()); }
  constexpr House line(int number) const { return {lineKind(), number}; }
  constexpr House crossLine(int number) const { return {crossKind(), number}; }
  constexpr House line(Cell cell) const { return houseOf(lineKind(), cell); }
  constexpr House crossLine(Cell cell) const { return houseOf(crossKind(), cell); }

  constexpr Cell at(int lineNumber, int crossNumber) const {
    return isRows() ? Cell::at(lineNumber, crossNumber) : Cell::at(crossNumber, lineNumber);
  }
  constexpr CellSet segment(Cell cell) const { return line(cell).cells() & boxOf(cell).cells(); }

  // Chutes are numbered 1 to 3.
  constexpr int chuteOf(Cell cell) const { return (line(cell).number() + 2) / 3; }
  constexpr int crossChuteOf(Cell cell) const { return transposed().chuteOf(cell); }
  constexpr HouseSet chuteLines(int chute) const {
    return {line(3 * chute - 2), line(3 * chute - 1), line(3 * chute)};
  }
  constexpr CellSet chuteCells(int chute) const { return cellsOf(chuteLines(chute)); }
  constexpr House boxAt(int chute, int crossChute) const {
    return boxOf(at(3 * chute, 3 * crossChute));
  }

  constexpr bool operator==(const Orientation&) const = default;

 private:
  constexpr explicit Orientation(HouseKind lineKind) : lineKind_(lineKind) {
    assert(lineKind != HouseKind::kBox);
  }

  HouseKind lineKind_ = HouseKind::kRow;
};

inline constexpr std::array kOrientations = {Orientation::rows(), Orientation::columns()};

// The cell where a row and a column, given in either order, cross.
constexpr Cell crossing(House line, House crossLine) {
  assert(!crossLine.isBox() && line.kind() != crossLine.kind());
  return Orientation::along(line).at(line.number(), crossLine.number());
}

}  // namespace qelvani
