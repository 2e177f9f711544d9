// Self-absorbing fusions. Eight cells have so few digits that each must stand among them as often
// as it can: most of them once, but some twice, in two houses. A cell of the pattern that lies in
// both of those would use up both turns, so it loses the digit like the cells outside.

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kTwoSegmentNames{"待定数组(自噬融合)（p157)", ""};
constexpr NamesView kCrossingNames{"待定数组(自噬融合)（p159)", ""};

//   narrow: abcv | wide: def v and two of abc      a, b and c stand once on the line,
//                | defv . .                        d, e and f once in the wide segment's box,
//                | defv . .                        and v once in each box.
void tryTwoSegments(const Board& board, House line, House narrowBox, House wideBox,
                    Recorder& found) {
  const CellSet narrow = line.cells() & narrowBox.cells();
  const CellSet wide = line.cells() & wideBox.cells();
  const DigitSet narrowDigits = board.candidatesIn(narrow);
  const DigitSet wideDigits = board.candidatesIn(wide);
  const DigitSet boxDigits = wideDigits - narrowDigits;
  if (narrowDigits.size() != 4 || wideDigits.size() != 6 || boxDigits.size() != 3) return;
  const std::optional<Digit> twice = narrowDigits.firstWhere(
      [&](Digit digit) { return board.places(digit).contains(narrow | wide); });
  if (!twice) return;
  const CellSet offLine = board.cellsWithin(boxDigits | *twice) & (wideBox.cells() - wide);
  if (offLine.size() != 2 || !sharedHouse(Orientation::along(line).crossKind(), offLine)) return;

  const CellSet pattern = narrow | wide | offLine;
  found.strike(narrowDigits - *twice, line.cells() - pattern, pattern);
  found.strike(boxDigits, wideBox.cells() - pattern, pattern);
  found.strike(*twice, cellsOf({narrowBox, wideBox}) - narrow - offLine, pattern);
  found.highlight(pattern, narrowDigits);
  found.commit(kTwoSegmentNames);
}

void findOnLines(const Board& board, Recorder& found) {
  for (House line : kLines) {
    const HouseSet open = boxesOn(line).where(
        [&](House box) { return board.emptyCells().contains(line.cells() & box.cells()); });
    if (open.size() < 2) continue;
    House narrowBox = open.first();
    House wideBox = open.nth(1);
    if (board.candidatesIn(line.cells() & narrowBox.cells()).size() != 4) {
      std::swap(narrowBox, wideBox);
    }
    tryTwoSegments(board, line, narrowBox, wideBox, found);
    if (found.full()) return;
  }
}

//   corner arm arm | ghk ghk      The stem and the corner have h, k and three box digits; the arm
//   stem           |              adds g. The box digits stand once in the box, g once on the
//   stem           |              arm's line, and h and k once on each line.
//   ---------------+
//   hk
void tryCrossing(const Board& board, Cell corner, Orientation along, Recorder& found) {
  const CellSet arm = along.segment(corner) - corner;
  const CellSet stem = along.transposed().segment(corner) - corner;
  const DigitSet stemDigits = board.candidatesIn(stem | corner);
  const DigitSet added = board.candidatesIn(arm) - stemDigits;
  if (stemDigits.size() != 5 || added.size() != 1) return;

  const CellSet box = boxCells(corner);
  const CellSet addedPlaces = board.places(added.first(), along.line(corner));
  const CellSet outside = addedPlaces - box;
  if (!addedPlaces.contains(arm) || outside.size() != 2) return;
  const DigitSet twice = board.candidatesIn(outside) - added;
  const DigitSet onBothLines = board.candidatesIn(arm) & board.candidatesIn(stem);
  if (twice.size() != 2 || !twice.within(onBothLines)) return;
  const CellSet feet = bivalues(board, twice) & (along.crossCells(corner) - box);
  if (feet.empty()) return;

  const CellSet pattern = arm | stem | corner | outside | feet.first();
  found.strike(stemDigits - twice, box - pattern, pattern);
  found.strike(twice, (along.lineCells(corner) - pattern) | corner, pattern);
  found.highlight(pattern, added | twice);
  found.commit(kCrossingNames);
}

void findInBoxes(const Board& board, Recorder& found) {
  for (House box : kBoxes) {
    for (Cell corner : board.emptyCells(box)) {
      const CellSet cross = cellsOf({rowOf(corner), columnOf(corner)}) & box.cells();
      if (!board.emptyCells().contains(cross)) continue;
      for (Orientation along : kOrientations) {
        if (found.full()) return;
        tryCrossing(board, corner, along, found);
      }
    }
  }
}

}  // namespace

void findSubsetFusions(const Board& board, Recorder& found) {
  found.limitParts(9);
  findOnLines(board, found);
  findInBoxes(board, found);
}

}  // namespace qelvani::elementary
