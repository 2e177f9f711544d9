#pragma once

#include <array>

#include "board/house.h"

namespace qelvani {

// Chutes are numbered 1 to 3.
constexpr int chuteOfLine(House line) { return (line.number() + 2) / 3; }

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
  // The cell on the line of one cell and the cross line of another.
  constexpr Cell corner(Cell onLine, Cell onCrossLine) const {
    return at(line(onLine).number(), crossLine(onCrossLine).number());
  }

  constexpr CellSet lineCells(Cell cell) const { return line(cell).cells(); }
  constexpr CellSet crossCells(Cell cell) const { return crossLine(cell).cells(); }
  constexpr CellSet segment(Cell cell) const { return lineCells(cell) & boxCells(cell); }
  constexpr CellSet crossSegment(Cell cell) const { return crossCells(cell) & boxCells(cell); }
  constexpr CellSet lineBeyondBox(Cell cell) const { return lineCells(cell) - boxCells(cell); }
  constexpr CellSet crossBeyondBox(Cell cell) const { return crossCells(cell) - boxCells(cell); }
  constexpr CellSet boxOffLine(Cell cell) const { return boxCells(cell) - lineCells(cell); }

  constexpr int chuteOf(Cell cell) const { return chuteOfLine(line(cell)); }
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

// The two lines that share a chute with the line.
constexpr HouseSet siblingLines(House line) {
  return Orientation::along(line).chuteLines(chuteOfLine(line)) - line;
}

constexpr HouseSet boxesOn(House line) {
  const Orientation along = Orientation::along(line);
  const int chute = chuteOfLine(line);
  return {along.boxAt(chute, 1), along.boxAt(chute, 2), along.boxAt(chute, 3)};
}

constexpr std::array<CellSet, 3> segmentsOf(House line) {
  const Orientation along = Orientation::along(line);
  const auto at = [&](int position) { return along.segment(along.at(line.number(), position)); };
  return {at(1), at(4), at(7)};
}

}  // namespace qelvani
