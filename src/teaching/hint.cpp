/*
 * Picks the next piece of help for a solve in a fixed order: a full grid is judged, a digit
 * already pointed at is placed, then a single, a naked subset and the stored solution are tried. A
 * digit that is only pointed at is kept in the solve, so a second call finds and places it.
 * findWrongDigit stands apart and changes nothing.
 */
#include "teaching/hint.h"

#include "teaching/singles.h"
#include "techniques/elementary/elementary.h"

namespace qelvani {
namespace {

void findFirstNakedSubset(const Board& board, Recorder& found) {
  found.limitParts(1);
  elementary::findNakedSubsets(board, found);
}

std::optional<Cell> nextInFillOrder(const Solve& solve) {
  std::optional<Cell> next;
  for (Cell cell : solve.board().emptyCells()) {
    const int order = solve.fillOrder()[cell];
    if (order < 1 || order > Cell::kCount) continue;
    if (!next || order < solve.fillOrder()[*next]) next = cell;
  }
  return next;
}

}  // namespace

std::optional<WrongDigit> findWrongDigit(const Board& board, const Grid& solution) {
  const std::optional<Cell> cell = board.filledCells().firstWhere(
      [&](Cell each) { return board.value(each) != solution[each]; });
  // A cell that the solution leaves empty also differs, and as the first difference it ends the
  // search without an answer.
  if (!cell || !solution[*cell]) return std::nullopt;
  return WrongDigit{{*cell, *board.value(*cell)}, *solution[*cell]};
}

Hint nextHint(Solve& solve, const Grid& solution) {
  const Board& board = solve.board();
  if (board.emptyCells().empty()) {
    return isSolution(board.values()) ? Hint(Completion{}) : Hint(Contradiction{});
  }
  // Placing touches the cell, which clears the stored hint, so it is not placed twice.
  if (const std::optional<Candidate> hinted = solve.hinted()) {
    return solve.place(hinted->cell, hinted->digit);
  }
  if (const std::optional<Single> single = findSingle(board)) {
    solve.setHinted(Candidate{single->cell, single->digit});
    return *single;
  }
  const Finding subset = solve.apply(Module({}, findFirstNakedSubset), {});
  if (!subset.empty()) return SubsetHint{subset.parts.front()};

  const std::optional<Cell> cell = nextInFillOrder(solve);
  if (!cell || !solution[*cell]) return NoHint{};
  solve.setHinted(Candidate{*cell, *solution[*cell]});
  return StoredHint{*solve.hinted()};
}

}  // namespace qelvani
