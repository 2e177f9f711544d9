// The unique rectangle. Four cells in two rows, two columns and two boxes cannot be filled with
// just two digits, for these could then change places.
//
//   ab  ab      The floor: two bivalue cells of one segment.
//   -------
//   ab+ ab+     The roofs, in another box. One of them may lack a or b already.

#include "techniques/uniqueness/roofs.h"
#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

bool tryRoofsOver(const Board& board, Orientation view, Cell floor, Cell twin, Recorder& found) {
  const DigitSet pair = board.candidates(floor);
  const CellSet complete = board.cellsWithAll(pair);
  const CellSet incomplete = board.cellsWithOneOf(pair);
  CellSet passedOver;
  for (CellSet choice : {complete, incomplete}) {
    for (Cell roof : view.crossBeyondBox(floor) & choice) {
      passedOver |= roof;
      const Cell otherRoof = view.corner(roof, twin);
      if (!(complete | incomplete).contains(otherRoof)) continue;
      passedOver |= otherRoof;
      if (!complete.intersects({roof, otherRoof})) continue;
      const RoofedPattern rectangle{
          RoofedPattern::Shape::kRectangle, {floor, twin, roof, otherRoof}, pair, roof, otherRoof};
      if (strikeByRoofs(board, rectangle, passedOver, found)) return true;
    }
  }
  return false;
}

}  // namespace

void findUniqueRectangle(const Board& board, Recorder& found) {
  for (Cell floor : board.bivalueCells()) {
    for (Orientation view : kOrientations) {
      const auto twin = (twinsOf(board, floor) & view.segment(floor)).firstIfAny();
      if (twin && tryRoofsOver(board, view, floor, *twin, found)) return;
    }
  }
}

}  // namespace qelvani::uniqueness
