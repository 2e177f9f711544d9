// The crossing-box pair. Two cells have the same pair, and in the box where their lines cross both
// digits keep to those lines. Whichever digit one cell takes, the box has it on the other line, so
// the other cell takes the other digit, and the box has that one on the first line.
//
//   xy * * | * o o      o are the box's places of x and y.
//          | o - -      - has neither.
//          | o - -      * loses both.
//   -------+------
//          | *
//          | xy

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

bool tryCrossing(const Board& board, Cell first, Cell second, Cell corner, Recorder& found) {
  const House box = boxOf(corner);
  if (box.contains(first) || box.contains(second) || board.emptyCells(box).size() < 5) return false;
  const DigitSet pair = board.candidates(first);
  const CellSet lines = cellsOf({rowOf(corner), columnOf(corner)});
  if (board.cellsWithAny(pair).intersects(box.cells() - lines)) return false;

  CellSet pattern{first, second};
  for (Orientation along : kOrientations) {
    const CellSet arm = along.segment(corner) - corner;
    if (!board.candidatesIn(arm).contains(pair)) return false;
    pattern |= arm;
  }
  CellList cause{first, second};
  cause.append(pattern);
  if (!found.strike(pair, lines - pattern, cause)) return false;
  found.highlight(pattern, pair);
  found.mark({first, second}, CellCode::kBivalue);
  return found.commit();
}

}  // namespace

void findCrossingBoxPair(const Board& board, Recorder& found) {
  for (Cell first : board.bivalueCells()) {
    for (Cell second : bivalues(board, board.candidates(first)).after(first) - peers(first)) {
      for (Orientation along : kOrientations) {
        const Cell corner = along.corner(first, second);
        if (tryCrossing(board, first, second, corner, found)) return;
      }
    }
  }
}

}  // namespace qelvani::elementary
