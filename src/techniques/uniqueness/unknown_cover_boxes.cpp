// Unknown cover around a box. A bivalue cell xy is given the unknown value "one of the two", and
// that unknown is followed to a contradiction that does not depend on which it is.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

//   xy  .   .     If the target were x or y, both bivalue cells would be the other digit,
//   .  xyz  .     and the third box would have no place left for it.
//   ---------
//   .  xy   .
//   ---------
//   ?   ?   -
//
// Tells whether the pattern is there, even if it strikes nothing.
bool tryWing(const Board& board, House box, Recorder& found) {
  const CellSet cells = board.emptyCells(box);
  const CellSet bivalueCells = cells & board.bivalueCells();
  if (cells.size() != 3 || bivalueCells.size() != 1) return false;
  const Cell bivalue = bivalueCells.first();
  const DigitSet pair = board.candidates(bivalue);
  const CellSet trivalue = cells & board.trivalueCells();

  for (Orientation view : kOrientations) {
    for (Cell target : trivalue - view.lineCells(bivalue)) {
      const auto twin = (twinsOf(board, bivalue) & view.crossBeyondBox(target)).firstIfAny();
      if (!twin) continue;
      const CellSet thirdBox = boxCells((view.crossBeyondBox(target) - boxCells(*twin)).first());
      const CellSet places = board.cellsWithAny(pair) & thirdBox;
      if (places.empty() || !places.within(view.crossCells(bivalue) | view.crossCells(target))) {
        continue;
      }
      for (auto [digit, other] : bothOrders(pair)) {
        if (board.places(other).intersects(thirdBox)) {
          found.strike(digit, target, {bivalue, target, *twin});
        }
      }
      found.highlight(target, (board.candidates(trivalue.first()) - pair).last());
      found.commit({"袋鼠视角W-Wing(p320-1)", "W-Wing in Unknown Cover"});
      return true;
    }
  }
  return false;
}

//   xy .   | xy      The top right cell equals the box's other cell. The two cells xyz
//   .  xy  |         see one of these each, so they cannot be x and y: one is z.
//   -------+----
//      xyz | xyz
bool tryGuardians(const Board& board, Orientation view, Cell start, Cell other, Recorder& found) {
  const auto twin = (twinsOf(board, start) & view.lineBeyondBox(start)).firstIfAny();
  if (!twin) return false;
  const DigitSet pair = board.candidates(start);
  const CellSet guardians = board.trivalueCells() & board.cellsWithAll(pair);
  for (Cell guardian : view.crossBeyondBox(*twin) & guardians) {
    const Cell second = view.corner(guardian, other);
    if (board.candidates(second) != board.candidates(guardian)) continue;
    const DigitSet z = board.candidates(guardian) - pair;
    const CellList cause{std::min(start, other), std::max(start, other), *twin, guardian, second};
    if (!found.strike(z, view.lineCells(guardian) - guardian - second, cause)) continue;
    found.highlight({guardian, second}, z);
    return found.commit({"袋鼠(死环)(p320-2)", "Guardian Pair Unknown Cover"});
  }
  return false;
}

bool tryGuardianPair(const Board& board, House box, Recorder& found) {
  const CellSet cells = board.emptyCells(box);
  if (cells.size() != 2 || !cells.within(board.bivalueCells()) || sharedLine(cells)) return false;
  for (Orientation view : kOrientations) {
    for (auto [start, other] : bothOrders(cells)) {
      if (tryGuardians(board, view, start, other, found)) return true;
    }
  }
  return false;
}

bool strikeInRectangle(const CellList& cells, Cell target, Digit z, std::string_view name,
                       Recorder& found) {
  found.strike(z, target, cells);
  found.highlightCandidates(setOf(cells), z);
  return found.commit({name});
}

// Whether the line has z only in two corners, and the chute's third line has it nowhere.
bool isConfined(const Board& board, Orientation view, Digit z, Cell top, Cell bottom) {
  const House thirdLine = otherThan(view.line(bottom), siblingLines(view.line(top)));
  return board.places(z, thirdLine).empty() && isConjugate(board, z, view.line(top));
}

//   xy xyz | xyz      If the target were z, so would be the corner opposite, and the other two
//   .  xyz | xyz+     corners would both differ from the bivalue cell: a deadly rectangle.
bool tryRectangleToWideCorner(const Board& board, Orientation view, Cell bivalue, Recorder& found) {
  const DigitSet pair = board.candidates(bivalue);
  const auto near =
      (board.trivalueCells() & board.cellsWithAll(pair) & view.segment(bivalue)).firstIfAny();
  if (!near) return false;
  const auto along = (twinsOf(board, *near) & view.lineBeyondBox(*near)).firstIfAny();
  const auto across = (twinsOf(board, *near) & view.crossSegment(*near)).firstIfAny();
  if (!along || !across) return false;
  const Cell target = view.corner(*across, *along);
  const Digit z = (board.candidates(*near) - pair).first();
  return board.hasAll(target, pair | z) && board.candidateCount(target) >= 4 &&
         isConfined(board, view, z, *near, *across) &&
         strikeInRectangle({bivalue, *near, *along, *across, target}, target, z,
                           "袋鼠(唯一矩形) (p323)", found);
}

//   xy xyzw | xyz     The same, with the wide corner beside the bivalue cell.
//   .  xyz  | xyz     The line may have z in more cells of the far box.
bool tryRectangleFromWideCorner(const Board& board, Orientation view, Cell bivalue,
                                Recorder& found) {
  const DigitSet pair = board.candidates(bivalue);
  const auto along =
      (board.trivalueCells() & board.cellsWithAll(pair) & view.lineBeyondBox(bivalue)).firstIfAny();
  if (!along) return false;
  const DigitSet triple = board.candidates(*along);
  const CellSet wide = board.cellsWithCount(4) & board.cellsWithAll(triple);
  const auto near = (wide & view.segment(bivalue)).firstIfAny();
  if (!near) return false;
  const auto across = (twinsOf(board, *along) & view.crossSegment(*near)).firstIfAny();
  if (!across) return false;
  const Cell target = view.corner(*across, *along);
  if (board.candidates(target) != triple) return false;

  const Digit z = (triple - pair).first();
  CellList cells{bivalue, *along, *near, *across, target};
  if (!isConfined(board, view, z, *near, *across)) {
    const House line = view.line(bivalue);
    const House thirdLine = otherThan(view.line(*across), siblingLines(line));
    const auto further = (wide & view.segment(*along)).firstIfAny();
    if (board.places(z, thirdLine).empty() || !further || board.emptyCells(line).size() != 5 ||
        !board.places(z, line).within(boxCells(*along) | *near)) {
      return false;
    }
    cells.push_back(*further);
  }
  return strikeInRectangle(cells, target, z, "袋鼠(唯一矩形) (p324)", found);
}

}  // namespace

void findUnknownCoverFromBox(const Board& board, Recorder& found) {
  for (const auto tryBox : {tryWing, tryGuardianPair}) {
    for (House box : kBoxes) {
      if (tryBox(board, box, found)) return;
    }
  }
  for (House line : kLines) {
    const Orientation view = Orientation::along(line);
    for (Cell bivalue : board.bivalueCells() & line.cells()) {
      if (tryRectangleToWideCorner(board, view, bivalue, found) ||
          tryRectangleFromWideCorner(board, view, bivalue, found)) {
        return;
      }
    }
  }
}

}  // namespace qelvani::uniqueness
