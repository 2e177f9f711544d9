/*
 * Converts cells and candidate squares to pixels and back, and lays out the lines of links. A cell
 * is 72 pixels wide and holds three rows of three squares, filled in the order of the digit index.
 * Link lines are computed from the upper left corners of their two end squares.
 */
#include "display/geometry.h"

#include <cstdlib>

namespace qelvani {

Point cornerOf(Cell cell) {
  return {kBoardOrigin + (cell.column() - 1) * kCellSize,
          kBoardOrigin + (cell.row() - 1) * kCellSize};
}

Point cornerOf(Candidate square) {
  // Index 5 lies in column 2 and row 1 of the cell, both from zero, which gives an offset of 48
  // across and 24 down.
  const Point cell = cornerOf(square.cell);
  const int index = square.digit.index();
  return {cell.x + index % 3 * kSquareSize, cell.y + index / 3 * kSquareSize};
}

std::optional<Candidate> squareAt(Point point) {
  const int x = point.x - kBoardOrigin;
  const int y = point.y - kBoardOrigin;
  // Must precede the divisions: they round towards zero, so -5 / 72 would land in the first cell.
  if (x < 0 || y < 0 || x >= 9 * kCellSize || y >= 9 * kCellSize) return std::nullopt;
  return Candidate{Cell::at(y / kCellSize + 1, x / kCellSize + 1),
                   Digit::fromIndex(y / kSquareSize % 3 * 3 + x / kSquareSize % 3)};
}

std::vector<Leg> legsOf(Link link) {
  const Point from = cornerOf({link.from, link.digit});
  const Point to = cornerOf({link.to, link.digit});
  const int across = std::abs(to.x - from.x);
  const int down = std::abs(to.y - from.y);
  const auto horizontal = [&](int x, int y, int gap) { return Leg{{x, y}, across - gap, 0}; };
  const auto vertical = [&](int x, int y, int gap) { return Leg{{x, y}, 0, down - gap}; };
  const bool rightward = from.x < to.x;
  const bool downward = from.y < to.y;

  if (from == to) return {};
  // The line starts 2 pixels past the left square and stops 4 short of the right one. Offsets 9
  // and 17 keep opposite directions 8 pixels apart.
  if (down == 0) {
    return {rightward ? horizontal(from.x + 26, from.y + 9, 30)
                      : horizontal(to.x + 26, to.y + 17, 30)};
  }
  if (across == 0) {
    return {downward ? vertical(from.x + 17, from.y + 26, 30) : vertical(to.x + 9, to.y + 26, 30)};
  }
  if (rightward && downward) {
    return {horizontal(from.x + 26, from.y + 12, 15), vertical(to.x + 12, from.y + 12, 17)};
  }
  if (rightward) {
    return {horizontal(from.x + 12, to.y + 12, 16), vertical(from.x + 12, to.y + 12, 17)};
  }
  if (downward) {
    return {horizontal(to.x + 26, to.y + 12, 15), vertical(from.x + 12, from.y + 26, 15)};
  }
  return {horizontal(to.x + 12, from.y + 12, 16), vertical(to.x + 12, to.y + 27, 15)};
}

}  // namespace qelvani
