#pragma once

#include <optional>
#include <vector>

#include "board/finding.h"

// Where things lie on the board, in logical pixels from the window's corner.
namespace qelvani {

inline constexpr int kBoardOrigin = 24;
inline constexpr int kCellSize = 72;
inline constexpr int kSquareSize = 24;

struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

// A horizontal or vertical line, from its upper left end.
struct Leg {
  Point start;
  int width = 0;
  int height = 0;

  bool operator==(const Leg&) const = default;
};

Point cornerOf(Cell cell);
Point cornerOf(Candidate square);
// The square under a point, whether it shows or not.
std::optional<Candidate> squareAt(Point point);

// One leg for a straight link, two for one that turns a corner, none within a cell. Opposite links
// between the same squares run side by side.
std::vector<Leg> legsOf(Link link);

}  // namespace qelvani
