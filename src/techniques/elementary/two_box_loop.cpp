// The two-box bivalue loop. If the target were z, the elbow would be x, the start y and the flank
// w, which leaves the hub nothing.
//
//   xy (start) . . | xz (elbow) .          .
//   yzw (hub)  . . | .          xw (flank) * (target)

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

// `used` gathers every cell that was taken for a loop, closed or not. None of them is a target.
void tryLoop(const Board& board, Cell start, Orientation along, Digit shared, CellSet& used,
             Recorder& found) {
  const auto take = [&](CellSet fitting) {
    const std::optional<Cell> cell = fitting.firstIfAny();
    if (cell) used |= *cell;
    return cell;
  };
  const CellSet line = along.lineCells(start);
  const Digit own = board.otherDigit(start, shared);

  const std::optional<Cell> elbow = take(line & bivalues(board, shared, own));
  if (!elbow) return;
  const Digit struck = board.otherDigit(*elbow, shared);
  const std::optional<Cell> flank =
      take((boxOf(*elbow).cells() - line) & bivalues(board, shared, {own, struck}));
  if (!flank) return;
  const DigitSet hubDigits{own, struck, board.otherDigit(*flank, shared)};
  const std::optional<Cell> hub =
      take(boxCells(start) & along.line(*flank).cells() & trivalues(board, hubDigits));
  if (!hub) return;

  const Digit higher = board.candidates(start).last();
  const std::optional<Cell> target =
      ((along.segment(*flank) & board.places(higher)) - used).firstIfAny();
  if (!target || !found.strike(struck, *target, {start, *elbow, *flank, *hub, *target})) return;
  found.highlight({start, *elbow, *flank, *hub}, struck);
  found.commit();
}

}  // namespace

void findTwoBoxLoops(const Board& board, Recorder& found) {
  found.limitParts(9);
  CellSet used;
  Turns starts;
  while (const std::optional<Cell> start = starts.next(board.bivalueCells())) {
    for (Orientation along : kOrientations) {
      for (Digit shared : board.candidates(*start)) {
        tryLoop(board, *start, along, shared, used, found);
        if (found.full()) return;
      }
    }
  }
}

}  // namespace qelvani::elementary
