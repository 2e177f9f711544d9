// The crossed segment. Eight cells need every turn their digits have: p, q and r once in the box, s
// once on the cross line, and x and y once on each line. The corner lies on both lines, so it can
// be neither x nor y.
//
//   xy (base) . . | xypqr (corner) arm arm      The arm has no digit that the corner lacks.
//                 | stem                        The stem adds s.
//                 | stem
//                 +---------------
//                 | sxy (foot)                  A foot may lack x or y.
//                 | sxy (foot)

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

void trySegment(const Board& board, Cell base, House line, House box, Recorder& found) {
  const DigitSet pair = board.candidates(base);
  const CellSet segment = line.cells() & box.cells();
  const std::optional<Cell> corner = (segment & board.cellsWithCount(5)).firstIfAny();
  if (!corner || !board.cellsWithAny(pair).contains(segment)) return;
  const DigitSet boxDigits = board.candidatesIn(segment) - pair;
  if (boxDigits.size() != 3) return;

  const House crossLine = Orientation::along(line).crossLine(*corner);
  const CellSet stem = (crossLine.cells() & box.cells()) - *corner;
  const DigitSet added = board.candidatesIn(stem) - pair - boxDigits;
  if (!board.emptyCells().contains(stem) || added.size() != 1) return;
  const CellSet addedPlaces = board.places(added.first(), crossLine);
  const CellSet feet =
      (addedPlaces - stem) & board.cellsWithin(pair | added) & board.cellsWithAny(pair);
  if (addedPlaces.size() != 4 || feet.size() != 2) return;

  CellList cause{base};
  cause.append(segment | stem | feet);
  const CellSet pattern = setOf(cause);
  found.strike(pair, (cellsOf({line, crossLine}) - pattern) | *corner, cause);
  found.strike(boxDigits, box.cells() - pattern, cause);
  found.highlight(pattern, pair);
  found.commit();
}

}  // namespace

void findCrossedSegments(const Board& board, Recorder& found) {
  found.limitParts(9);
  for (Orientation along : kOrientations) {
    Turns bases;
    while (const std::optional<Cell> base = bases.next(board.bivalueCells())) {
      for (House box : boxesOn(along.line(*base)) - boxOf(*base)) {
        trySegment(board, *base, along.line(*base), box, found);
        if (found.full()) return;
      }
    }
  }
}

}  // namespace qelvani::elementary
