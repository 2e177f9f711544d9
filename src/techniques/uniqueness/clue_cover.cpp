// The uniqueness clue cover: a chute with only two filled cells, on different lines. Unless its
// bare line takes their digits crosswise, as below, any way to fill the chute has a deadly pattern
// that misses both.
//
//   V . . | . . . | . . .
//   . . . | W . . | . . .
//   w . . | v . . | . . .

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

bool tryChute(const Board& board, Orientation view, int chute, Recorder& found) {
  const CellSet clues = board.filledCells() & view.chuteCells(chute);
  if (clues.size() != 2) return false;
  const HouseSet bare = view.chuteLines(chute) - housesMeeting(view.lineKind(), clues);
  if (bare.size() != 1) return false;
  CellList targets;
  for (House line : view.chuteLines(chute)) {
    for (Cell clue : line.cells() & clues) targets.push_back(facing(bare.first(), clue));
  }

  for (auto [clue, other] : bothOrders(clues)) {
    const Digit digit = *board.value(clue);
    // A clue's digit has no place in its own box, so this also keeps the two targets apart.
    if (!board.has(facing(bare.first(), other), digit)) return false;
    if (placementIn(board, digit, cellsOf(siblingLines(view.crossLine(clue))))) return false;
  }
  for (auto [clue, other] : bothOrders(clues)) {
    const Cell target = facing(bare.first(), clue);
    found.keepOnly(*board.value(other), target, targets);
    found.highlight(target, *board.value(other));
  }
  found.classify(view.chuteCells(chute), ColourClass::kFirst);
  found.commit({"唯一性提示信息覆盖 (p386)", "Uniqueness Clue Cover"}, setOf(targets));
  return true;
}

}  // namespace

void findClueCover(const Board& board, Recorder& found) {
  for (Orientation view : kOrientations) {
    for (int chute : {1, 2, 3}) {
      if (tryChute(board, view, chute, found)) return;
    }
  }
}

}  // namespace qelvani::uniqueness
