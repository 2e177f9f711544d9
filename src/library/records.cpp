/*
 * Builds the column lists that carry each record type to and from its table. A list's order sets
 * the order of the fields when a table is written, while reading finds fields by name. A setter
 * that returns false makes Layout::fromTable throw a TableError, so what a setter accepts decides
 * which tables can be read. Each list is built on the first call and kept in a static, so the
 * returned references stay valid.
 */
#include "library/records.h"

namespace qelvani {
namespace {

template <typename Record>
Column<Record> currentMarkColumn() {
  return {{"aa1", Field::Type::kText, 1},
          [](const Record& record) { return record.current ? "*" : ""; },
          [](Record& record, std::string_view value) {
            // Any text but a lone star clears the mark, and none is refused.
            record.current = value == "*";
            return true;
          }};
}

// One field for each cell, named by the prefix and the cell's id. 0 stands for an empty cell.
template <typename Record>
void addGridColumns(std::vector<Column<Record>>& columns, const std::string& prefix,
                    Grid Record::*grid) {
  for (Cell cell : kCells) {
    columns.push_back({{prefix + std::to_string(cell.id()), Field::Type::kNumber, 1},
                       [grid, cell](const Record& record) {
                         const std::optional<Digit> digit = (record.*grid)[cell];
                         return std::to_string(digit ? digit->value() : 0);
                       },
                       [grid, cell](Record& record, std::string_view text) {
                         // Text that is no number becomes -1 and fails the range check, as 12
                         // does. A blank gives 0 and passes.
                         const int value = parseNumberField(text).value_or(-1);
                         if (value < 0 || value > 9) return false;
                         // A 0 leaves the cell untouched, so the record must start with an empty
                         // grid, as the fresh records in fromTable do.
                         if (value > 0) (record.*grid)[cell] = Digit(value);
                         return true;
                       }});
  }
}

}  // namespace

const Layout<PuzzleRecord>& puzzleLayout() {
  using C = Column<PuzzleRecord>;
  static const Layout<PuzzleRecord> layout([] {
    std::vector<C> columns = {
        C::number("编号", 5, &PuzzleRecord::number),
        C::text("难度", 6, &PuzzleRecord::grade),
        C::number("完成数", 2, &PuzzleRecord::filledCount),
        C::text("最后技巧名", kTechniqueNameWidth, &PuzzleRecord::highestTechnique),
        C::number("已知数", 2, &PuzzleRecord::givenCount),
        C::number("技巧数", 3, &PuzzleRecord::techniqueCount),
        C::text("页数", 10, &PuzzleRecord::page),
        C::text("技巧名称", kTechniqueNameWidth, &PuzzleRecord::notedTechnique),
        C::text("备注", 80, &PuzzleRecord::remark),
        currentMarkColumn<PuzzleRecord>(),
        C::number("解", 1, &PuzzleRecord::solved),
    };
    // The prefixes keep the two grids apart: a cell with id 11 has its given in "xy11" and its
    // solution in "x11".
    addGridColumns(columns, "xy", &PuzzleRecord::givens);
    addGridColumns(columns, "x", &PuzzleRecord::solution);
    return columns;
  }());
  return layout;
}

const Layout<SolveRecord>& solveLayout() {
  using C = Column<SolveRecord>;
  static const Layout<SolveRecord> layout([] {
    std::vector<C> columns = {
        currentMarkColumn<SolveRecord>(),
        C::number("编号", 5, &SolveRecord::number),
        C::number("解", 1, &SolveRecord::solved),
        C::number("d0", 2, &SolveRecord::givenCount),
    };
    for (Cell cell : kCells) {
      // The generic lambda serves the getter's const record and the setter's mutable one. Without
      // the `auto&` return type it would yield a copy, which the setter could not assign to.
      columns.push_back(C::number(
          "xy" + std::to_string(cell.id()),
          2, [cell](auto& record) -> auto& { return record.fillOrder[cell]; }));
    }
    addGridColumns(columns, "x", &SolveRecord::solution);
    return columns;
  }());
  return layout;
}

const Layout<InputRecord>& inputLayout() {
  static const Layout<InputRecord> layout([] {
    std::vector<Column<InputRecord>> columns;
    addGridColumns(columns, "xy", &InputRecord::digits);
    return columns;
  }());
  return layout;
}

}  // namespace qelvani
