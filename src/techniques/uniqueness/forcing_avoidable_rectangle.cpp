// Avoidable rectangles in which one candidate would force the remaining corners. Capitals are cells
// that were solved, not given.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

CellSet solvedAs(const Board& board, Digit digit) {
  return board.placements(digit) - board.givens();
}

//   ab ==a== a+     If the last corner were a, the bivalue
//   a+       B      corner would be b, and its conjugate a.
bool tryConjugatePair(const Board& board, House line, Digit a, Recorder& found) {
  const Orientation view = Orientation::along(line);
  const CellSet ends = board.places(a, line);
  if (ends.size() != 2 || sharedBox(ends)) return false;
  const auto bivalue = (ends & board.bivalueCells()).firstIfAny();
  if (!bivalue) return false;
  const Cell conjugate = otherThan(*bivalue, ends);
  const Digit b = otherThan(a, board.candidates(*bivalue));
  const auto solved = (solvedAs(board, b) & view.crossSegment(conjugate)).firstIfAny();
  if (!solved) return false;
  const Cell target = view.corner(*solved, *bivalue);
  if (!found.strike(a, target, {ends.first(), ends.last(), *solved, target})) return false;
  found.mark(*bivalue, CellCode::kBivalue);
  found.highlight(conjugate, a);
  found.classify(*solved, ColourClass::kSecond);
  return found.commit({"AR+3/1CP 摒除法  (p262-1)"});
}

//   ax a+ | B     If the top corner were a, the pivot beside
//   .  bx | A     it would be x, and the bottom corner b.
bool tryPivot(const Board& board, Cell pivot, Cell forced, Recorder& found) {
  const Digit a = (board.candidates(pivot) - board.candidates(forced)).first();
  const Digit b = (board.candidates(forced) - board.candidates(pivot)).first();
  for (Orientation view : kOrientations) {
    const auto top = (solvedAs(board, b) & view.lineCells(pivot)).firstIfAny();
    if (!top) continue;
    const Cell bottom = view.corner(forced, *top);
    const Cell target = view.corner(pivot, forced);
    if (!solvedAs(board, a).contains(bottom) || !found.strike(a, target, {pivot, forced, target})) {
      continue;
    }
    found.classify({*top, bottom}, ColourClass::kSecond);
    found.highlight(pivot, a);
    found.highlight(forced, b);
    return found.commit({"强制 AR摒除法  (p262-2)"});
  }
  return false;
}

//   ax B      The box has a only in the bivalue corner and on the cross line of the last one.
//   .  a+     If the last corner were a, the bivalue corner would be a too.
//   -----
//   B  a+
bool tryBoxPair(const Board& board, Orientation view, Cell bivalue, Cell beside, Recorder& found) {
  const auto across =
      (solvedAs(board, *board.value(beside)) & view.crossBeyondBox(bivalue)).firstIfAny();
  if (!across) return false;
  const Cell target = view.corner(*across, beside);
  const DigitSet pair = board.candidates(bivalue);
  for (Digit a : pair) {
    const CellSet others = board.places(a, boxOf(bivalue)) - bivalue;
    if (others.size() != 1 || !others.within(view.crossCells(beside))) continue;
    if (!found.strike(a, target, {bivalue, beside, *across, target, others.first()})) continue;
    found.classify({beside, *across}, ColourClass::kFirst);
    found.highlight(others, pair);
    found.mark(bivalue, CellCode::kBivalue);
    return found.commit();
  }
  return false;
}

}  // namespace

void findForcingAvoidableRectangle(const Board& board, Recorder& found) {
  for (House line : kLines) {
    for (Digit digit : kDigits) {
      if (tryConjugatePair(board, line, digit, found)) return;
    }
  }
  for (Cell pivot : board.bivalueCells()) {
    const CellSet diagonal = boxCells(pivot) - rowOf(pivot).cells() - columnOf(pivot).cells();
    const CellSet linked = board.cellsWithOneOf(board.candidates(pivot));
    for (Cell forced : board.bivalueCells() & linked & diagonal) {
      if (tryPivot(board, pivot, forced, found)) return;
    }
  }
}

void findBoxAvoidableRectangle(const Board& board, Recorder& found) {
  for (Cell bivalue : board.bivalueCells()) {
    for (Orientation view : kOrientations) {
      for (Cell beside : solvedCells(board) & view.segment(bivalue)) {
        if (tryBoxPair(board, view, bivalue, beside, found)) return;
      }
    }
  }
}

}  // namespace qelvani::uniqueness
