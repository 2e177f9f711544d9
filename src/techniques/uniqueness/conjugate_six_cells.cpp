// Deadly patterns of six cells that one candidate would force through conjugate pairs.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

//   ac+ ac+     The top line has a only here, the left cross line a and b, the right one c.
//   ab  ab      If the top left cell were c, the left side would read c a b
//   bc+ bc+     and the right side a b c, and the two could change places.
bool tryExtendedRectangle(const Board& board, Orientation view, Digit a, Cell start, Cell beside,
                          Recorder& found) {
  const House left = view.crossLine(start);
  if (!isConjugate(board, a, left)) return false;
  const Cell floor = otherThan(start, board.places(a, left));
  const Cell twin = view.corner(floor, beside);
  const DigitSet pair = board.candidates(floor);
  if (pair.size() != 2 || board.candidates(twin) != pair) return false;
  const Digit b = otherThan(a, pair);
  if (!isConjugate(board, b, left) || board.has(start, b)) return false;
  const Cell bottom = otherThan(floor, board.places(b, left));
  const Cell last = view.corner(bottom, beside);
  if (!board.has(last, b)) return false;
  const auto c = (board.candidates(beside) - pair).firstWhere([&](Digit digit) {
    return board.places(digit, view.crossLine(beside)) == CellSet{beside, last};
  });
  if (!c || !board.has(bottom, *c)) return false;

  if (!found.strike(*c, start, {start, beside, floor, twin, bottom, last})) return false;
  found.mark({floor, twin}, CellCode::kBivalue);
  found.highlight({start, beside}, {a, *c});
  found.highlight({bottom, last}, {b, *c});
  return found.commit();
}

//   ab+ .   | ab+     The box has a only in the top left cell, the hinge, and diagonally from it.
//   .   ab+ | ab+     The hinge's row and column have a only once more. If the hinge were b,
//   --------+         the places of b in the two arms would complete a loop of a and b.
//   ab+ ab+ |
bool tryCornerLoop(const Board& board, Digit a, Cell hinge, Cell inner, Recorder& found) {
  CellList loop = CellSet{hinge, inner};
  for (Orientation view : kOrientations) {
    const CellSet arm = board.places(a) & view.lineBeyondBox(hinge);
    if (arm.size() != 1) return false;
    loop.push_back(arm.first());
  }
  const Cell rowArm = loop[2];
  const Cell columnArm = loop[3];
  loop.append(
      {Orientation::rows().corner(inner, rowArm), Orientation::columns().corner(inner, columnArm)});
  const CellSet cells = setOf(loop);
  if (!cells.within(board.places(a))) return false;

  for (Digit b : board.candidates(hinge) - a) {
    const auto closes = [&](Orientation view, Cell arm, Cell otherArm) {
      return isConjugate(board, b, view.crossLine(arm)) &&
             (board.places(b, boxOf(otherArm)) - view.crossCells(hinge)).size() == 1;
    };
    if (cells.within(board.places(b)) && (closes(Orientation::rows(), rowArm, columnArm) ||
                                          closes(Orientation::columns(), columnArm, rowArm))) {
      found.strike(b, hinge, loop);
      found.highlight(cells, {a, b});
      return found.commit();
    }
  }
  return false;
}

}  // namespace

void findConjugateSixCellRectangle(const Board& board, Recorder& found) {
  for (House line : kLines) {
    const Orientation view = Orientation::along(line);
    for (Digit digit : kDigits) {
      const CellSet places = board.places(digit, line);
      if (places.size() != 2 || !sharedBox(places)) continue;
      for (auto [start, beside] : bothOrders(places)) {
        if (tryExtendedRectangle(board, view, digit, start, beside, found)) return;
      }
    }
  }
}

void findConjugateCornerLoop(const Board& board, Recorder& found) {
  for (House box : kBoxes) {
    for (Digit digit : kDigits) {
      const CellSet places = board.places(digit, box);
      if (places.size() != 2 || sharedLine(places)) continue;
      for (auto [hinge, inner] : bothOrders(places)) {
        if (tryCornerLoop(board, digit, hinge, inner, found)) return;
      }
    }
  }
}

}  // namespace qelvani::uniqueness
