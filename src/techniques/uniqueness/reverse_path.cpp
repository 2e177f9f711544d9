// The reverse grave. All the placements of two digits form one path along rows and columns, with a
// at both ends. A b where the ends' lines cross would close it, and the cells that the two digits
// have still to take would then be a deadly pattern.
//
// Boxes need no test: with two or three placements to go and no hidden single left, the open rows
// and columns leave a digit no choice of boxes.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

// From a placement of a, goes along rows and columns to b and a in turn, always to the first cell
// that is still `open`. The path is of use only if it ends on another a.
std::optional<CellList> walkFrom(const Board& board, Cell start, Digit a, Digit b, CellSet& open) {
  CellList path{start};
  while (true) {
    const CellSet lines = rowOf(path.back()).cells() | columnOf(path.back()).cells();
    const bool onA = path.size() % 2 == 1;
    const auto next = placementIn(board, onA ? b : a, open & lines);
    if (!next) return onA && path.size() > 1 ? std::optional(path) : std::nullopt;
    path.push_back(*next);
    open -= *next;
  }
}

bool tryPath(const Board& board, Digit a, Digit b, Recorder& found) {
  const Cell start = board.placements(a).first();
  CellSet open = (board.placements(a) | board.placements(b)) - start;
  const std::optional<CellList> first = walkFrom(board, start, a, b, open);
  const std::optional<CellList> second = walkFrom(board, start, a, b, open);
  if (!first || !second || open.any()) return false;
  CellSet crossings;
  for (Orientation view : kOrientations) crossings |= view.corner(first->back(), second->back());
  const auto target = (crossings & board.places(b)).firstIfAny();
  if (!target) return false;

  CellList cause = *first;
  cause.append(*second);
  found.strike(b, *target, cause);
  found.classify(board.placements(a), ColourClass::kFirst);
  found.classify(board.placements(b), ColourClass::kSecond);
  for (const CellList& path : {*first, *second}) {
    for (int i = 1; i < path.size(); ++i) found.link(path[i - 1], path[i], b);
  }
  found.link(first->back(), *target, b);
  found.link(second->back(), *target, b);
  return found.commit();
}

}  // namespace

void findReversePath(const Board& board, Recorder& found) {
  for (Digit a : digitsPlaced(board, 6) | digitsPlaced(board, 7)) {
    for (Digit b : digitsPlaced(board, board.placements(a).size() - 1)) {
      if (tryPath(board, a, b, found)) return;
    }
  }
}

}  // namespace qelvani::uniqueness
