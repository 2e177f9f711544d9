// A ring is a line whose last three cells are ab, bc and ca. Two rings cross, and a third, through
// the same box, leads to a line that repeats one of the two. If the repeat were exact, all these
// cells would be a grave of their own, so the one cell with extra candidates takes an extra.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

CellSet ringCells(const Board& board, HouseSet lines) {
  CellSet cells;
  for (House line : lines) {
    const CellSet empty = board.emptyCells(line);
    if (empty.size() == 3 && empty.within(board.bivalueCells())) cells |= empty;
  }
  return cells;
}

CellList inColumnOrder(CellSet cells) {
  CellList list;
  for (House column : kColumns) list.append(cells & column.cells());
  return list;
}

// The first cell on the line through `second` that lies in the model's box and holds its digits.
std::optional<Cell> repeatOf(const Board& board, Orientation view, Cell second, Cell model) {
  return (board.cellsWithAll(board.candidates(model)) & view.lineCells(second) & boxCells(model))
      .firstIfAny();
}

}  // namespace

void findCrossingLines(const Board& board, Recorder& found) {
  const CellSet onRows = ringCells(board, kRows);
  const CellSet onColumns = ringCells(board, kColumns);
  if (!onRows.intersects(onColumns)) return;
  const Cell first = inColumnOrder(onRows & onColumns).front();
  CellSet pattern = board.emptyCells(rowOf(first)) | board.emptyCells(columnOf(first));
  const CellSet seconds = ((onRows | onColumns) & boxCells(first)) - pattern;
  if (seconds.empty()) return;
  const Cell second = inColumnOrder(seconds).front();
  if (board.candidates(second) != board.candidates(first)) return;
  if (onRows.contains(second)) pattern |= board.emptyCells(rowOf(second));
  if (onColumns.contains(second)) pattern |= board.emptyCells(columnOf(second));

  const Orientation view =
      onColumns.contains(second) ? Orientation::rows() : Orientation::columns();
  for (auto [exact, model] : bothOrders(board.emptyCells(view.line(first)) - first)) {
    const std::optional<Cell> twin = repeatOf(board, view, second, exact);
    const std::optional<Cell> target = repeatOf(board, view, second, model);
    if (!twin || !target || board.candidateCount(*target) < 3) continue;
    const DigitSet pair = board.candidates(model);
    const CellSet cells = pattern | *twin | *target;
    if (!isGrave(narrowed(board, *target, pair), cells)) continue;
    found.strike(pair, *target, inColumnOrder(cells));
    found.commit();
    return;
  }
}

}  // namespace qelvani::uniqueness
