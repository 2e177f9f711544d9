// The extended rectangle of two whole lines. Each empty cell of the short line faces an empty cell
// of the long line, in the same chute. If those partners took just the digits of the short line,
// the two lines could exchange them. So a partner takes x, which only the long line lacks.
//
//   ab | bc  | ac  .      the short line
//   ab | bcx | acx ax     the long line: its unpaired cell loses x

#include <fmt/format.h>

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

struct LinePair {
  House longLine;
  House shortLine;
};

std::optional<LinePair> firstPairOneCellApart(const Board& board, HouseSet lines) {
  for (House longLine : lines) {
    for (House shortLine : lines) {
      if (board.emptyCells(longLine).size() == board.emptyCells(shortLine).size() + 1) {
        return LinePair{longLine, shortLine};
      }
    }
  }
  return std::nullopt;
}

bool tryLines(const Board& board, LinePair lines, Recorder& found) {
  const CellSet shortCells = board.emptyCells(lines.shortLine);
  CellList cells;
  for (Cell cell : shortCells) {
    const Cell partner = facing(lines.longLine, cell);
    if (!board.hasAll(partner, board.candidates(cell))) return false;
    cells.append({cell, partner});
  }
  const CellSet partners = setOf(cells) - shortCells;
  const DigitSet digits = board.candidatesIn(shortCells);
  const DigitSet extra = board.candidatesIn(partners) - digits;
  if (digits.size() != shortCells.size() || extra.size() != 1) return false;

  const auto commit = [&](std::string_view type) {
    return found.commit(
        {fmt::format("{} 格拓展矩形  {}(p117)", cells.size(), type), "Unique Rectangle Type 1"});
  };
  const CellSet roofs = board.cellsWithAny(extra) & partners;
  if (roofs.size() == 1) return found.keepOnly(extra, roofs, cells) && commit("标准型");
  if (roofs.size() > 2 || !found.strike(extra, lines.longLine.cells() - roofs, cells)) return false;
  found.highlight(roofs, extra);
  return commit("区块型");
}

}  // namespace

void findPairedLines(const Board& board, Recorder& found) {
  for (Orientation view : kOrientations) {
    for (int chute : {1, 2, 3}) {
      const std::optional<LinePair> lines = firstPairOneCellApart(board, view.chuteLines(chute));
      if (lines && tryLines(board, *lines, found)) return;
    }
  }
}

}  // namespace qelvani::uniqueness
