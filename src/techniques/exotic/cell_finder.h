#pragma once

#include <optional>

#include "board/sieve.h"
#include "techniques/exotic/thirds.h"
#include "techniques/scans.h"

// For patterns that are assembled cell by cell, each of a prescribed shape.
namespace qelvani::exotic {

// The candidates a cell must have: `count` in all, among them `all` and exactly one of `oneOf`.
struct Shape {
  int count;
  DigitSet all;
  DigitSet oneOf = {};
};

inline CellSet cellsShaped(const Board& board, CellSet region, Shape shape) {
  const Sieve shaped = Sieve(board, region).sized(shape.count).with(shape.all);
  return (shape.oneOf.empty() ? shaped : shaped.withOneOf(shape.oneOf - shape.all)).cells();
}

inline std::optional<Cell> firstShaped(const Board& board, CellSet region, Shape shape) {
  return cellsShaped(board, region, shape).firstIfAny();
}

// The first cell whose candidates are just these `count` digits. There is none if two of the digits
// meant for it turn out to be the same, for then one cell could fill two roles.
inline std::optional<Cell> firstWithOnly(const Board& board, CellSet region, int count,
                                         DigitSet digits) {
  return digits.size() == count ? firstShaped(board, region, {count, digits}) : std::nullopt;
}

// The cells of a line outside the boxes of the given cells.
constexpr CellSet beyond(House line, CellSet cells) {
  return line.cells() - cellsOf(boxesMeeting(cells));
}

}  // namespace qelvani::exotic
