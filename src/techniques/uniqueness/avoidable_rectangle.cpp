// The avoidable rectangle. A cell that was solved is no given: it counts towards a deadly pattern
// just as an empty cell does. Capitals are solved cells.
//
//   A | b+     The roofs cannot be b and a together.
//   B | a+

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

constexpr NamesView kStandard{"可规避矩形  标准型(p120)", "Avoidable Rectangle Type 1 "};
constexpr NamesView kBlock{"可规避矩形  区块型(p121-1)", "Avoidable Rectangle Type 2 "};
constexpr NamesView kNakedPair{"可规避矩形  数组型(p121-2)", "Avoidable Rectangle Type 3 "};
constexpr NamesView kHiddenSubset{"可规避矩形  数组型(p122)", "AR Type 3 With Hidden Triple "};
constexpr NamesView kHidden{"隐性可规避矩形 (p123)", "Hidden Avoidable Rectangle  "};

// Two solved corners, and two empty roofs that could take their values crosswise.
struct Rectangle {
  CellList corners;
  CellSet roofs;
  House roofLine;
  Digit a;
  Digit b;

  CellList with(const CellList& helpers) const {
    CellList cells = corners;
    cells.append(helpers);
    return cells;
  }
};

// Both roofs have the same one extra.
bool tryBlock(const Board& board, const Rectangle& rectangle, Recorder& found) {
  const DigitSet extra = board.candidatesIn(rectangle.roofs) - rectangle.a - rectangle.b;
  if (extra.size() != 1 || !found.strike(extra, commonPeers(rectangle.roofs), rectangle.corners)) {
    return false;
  }
  found.highlight(rectangle.roofs, extra | rectangle.b);
  return found.commit(kBlock);
}

// The roofs' two extras make a naked pair with another cell. Only the extra that the bivalue roof
// lacks is struck.
bool tryNakedPair(const Board& board, const Rectangle& rectangle, Recorder& found) {
  const DigitSet extras = board.candidatesIn(rectangle.roofs) - rectangle.a - rectangle.b;
  const CellSet bivalue = rectangle.roofs & board.bivalueCells();
  if (extras.size() != 2 || bivalue.size() != 1) return false;
  const auto partner = (board.cellsWithExactly(extras) & commonPeers(rectangle.roofs)).firstIfAny();
  if (!partner) return false;
  const CellSet subset = rectangle.roofs | *partner;
  for (House house : sharedHouses(subset)) {
    if (found.strike(extras - board.candidatesIn(bivalue), house.cells() - subset,
                     rectangle.with({*partner}))) {
      found.highlight(subset, extras);
      return found.commit(kNakedPair);
    }
  }
  return false;
}

// Each of a and b has one place on the roofs' line besides its roof, and one of them must go there.
bool tryHiddenSubset(const Board& board, const Rectangle& rectangle, Recorder& found) {
  const CellSet otherA = board.places(rectangle.a, rectangle.roofLine) - rectangle.roofs;
  const CellSet otherB = board.places(rectangle.b, rectangle.roofLine) - rectangle.roofs;
  if (otherA.size() != 1 || otherB.size() != 1) return false;
  const CellSet others = otherA | otherB;
  DigitSet kept{rectangle.a, rectangle.b};
  CellList helpers{otherA.first()};
  if (otherA != otherB) {
    const auto link = (~kept).firstWhere(
        [&](Digit digit) { return board.places(digit, rectangle.roofLine) == others; });
    if (!link) return false;
    kept |= *link;
    helpers.push_back(otherB.first());
  }
  if (!found.keepOnly(kept, others, rectangle.with(helpers))) return false;
  found.highlight(rectangle.roofs | others, kept);
  return found.commit(kHiddenSubset);
}

bool trySolvedSide(const Board& board, Orientation view, Cell start, Cell side, Recorder& found) {
  const Digit a = *board.value(start);
  const Digit b = *board.value(side);
  for (Cell third : board.placements(b) & solvedCells(board) & view.lineBeyondBox(start)) {
    const Cell last = view.corner(side, third);
    if (found.strike(a, last, {start, side, third, last})) return found.commit(kStandard);
  }
  for (Cell roof : board.places(b) & view.lineBeyondBox(start)) {
    const Cell otherRoof = view.corner(side, roof);
    if (!board.has(otherRoof, a)) continue;
    const Rectangle rectangle{
        {start, side, roof, otherRoof}, {roof, otherRoof}, view.crossLine(roof), a, b};
    if (tryBlock(board, rectangle, found) || tryNakedPair(board, rectangle, found) ||
        tryHiddenSubset(board, rectangle, found)) {
      return true;
    }
  }
  return false;
}

//   A  | b+      Both lines through the far corner have b only here.
//   b+ | ab+     If that corner were a, its neighbours would be b.
bool tryEmptySide(const Board& board, Orientation view, Cell start, Cell side, Recorder& found) {
  const Digit a = *board.value(start);
  const House line = view.line(side);
  const DigitSet linked = board.candidates(side).where([&](Digit digit) {
    return isConjugate(board, digit, line) && board.places(digit, line).intersects(board.places(a));
  });
  if (linked.empty()) return false;
  const Digit b = linked.last();
  const Cell far = otherThan(side, board.places(b, line));
  const Cell along = view.corner(start, far);
  if (board.places(b, view.crossLine(far)) != CellSet{far, along}) return false;
  found.strike(a, far, {start, side, far, along});
  found.highlight({side, far, along}, b);
  return found.commit(kHidden);
}

}  // namespace

void findAvoidableRectangle(const Board& board, Recorder& found) {
  const CellSet solved = solvedCells(board);
  for (Digit digit : kDigits) {
    for (Cell start : board.placements(digit) & solved) {
      for (Orientation view : kOrientations) {
        for (Cell side : view.crossSegment(start) - start - board.givens()) {
          const auto trySide = solved.contains(side) ? trySolvedSide : tryEmptySide;
          if (trySide(board, view, start, side, found)) return;
        }
      }
    }
  }
}

}  // namespace qelvani::uniqueness
