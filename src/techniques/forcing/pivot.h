#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "techniques/dynamic/figure.h"
#include "techniques/dynamic/growth.h"
#include "techniques/module.h"

namespace qelvani::forcing {

// Three or four candidates of which one must be true: all those of a cell, or all the places of a
// digit in a line. Whatever follows from each of them holds.
struct Pivot {
  InlineVector<Candidate, 4> alternatives;
  CellSet cells;

  static Pivot inCell(Cell cell, DigitSet candidates);
  static Pivot inLine(Digit digit, CellSet places);

  int size() const { return alternatives.size(); }
  Candidate first() const { return alternatives.front(); }
  std::span<const Candidate> others() const {
    return {alternatives.begin() + 1, alternatives.end()};
  }
  // Lets another alternative come first: in a cell the last one, in a line the second.
  void rotate();
};

// The size that a row asks for, unless there are no such pivots.
std::optional<int> pivotSizeOf(Arguments arguments);

// Visits the digits with `size` places in a row, and then in a column, until the recorder is full.
template <typename Visit>
void forEachLinePivot(const Board& board, int size, int fewestEmptyCells, const Recorder& found,
                      Visit visit) {
  forEachDigitInLines(board, size, [&](House line, Digit digit, CellSet places) {
    if (board.emptyCells(line).size() < fewestEmptyCells || found.full()) return;
    visit(Pivot::inLine(digit, places));
  });
}

// Records, as one part, that the branches of the figure decide the target whichever alternative is
// true. The Chinese name is the pivot's size followed by `name`.
void conclude(const Pivot& pivot, const dynamic::Figure& figure, dynamic::Target target,
              std::string_view name, Recorder& found);

}  // namespace qelvani::forcing
