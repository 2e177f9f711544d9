// Reverse uniqueness. Suppose all the placements of two digits paired up in every house they touch.
// Then so would the cells that the two digits have still to take, and these hold no given: they
// would be a deadly pattern. So the candidate that would close such a loop of placements is false.
// Capitals are filled cells, and * is the cell that cannot take a.

#include "techniques/uniqueness/reverse_loops.h"

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

constexpr std::string_view kLoop = "Reverse Unique Loop ";
constexpr NamesView kSixCellLoop{"反转唯一环 (p329)", kLoop};
constexpr NamesView kMultiPathLoop{"多路反转唯一环 (p330-1)", kLoop};
constexpr NamesView kTallLoop{"大列反转唯一环 (p331-2)", kLoop};
constexpr NamesView kOpenTallLoop{"大列反转唯一环 (p332)", kLoop};
constexpr NamesView kRectangle{"反转唯一矩形 (p330-2)", "Reverse Unique Rectangle"};
constexpr NamesView kInferredRectangle{"直推反转唯一矩形 (p331-1)", "Direet Inferenee Reverse UR "};

// Strikes a from the cell, if that would close the placements of a and b.
bool strikeClosing(const Board& board, Digit a, Digit b, Cell target, NamesView names,
                   Recorder& found) {
  if (!found.strike(a, target, {target})) return false;
  found.classify(board.placements(a) | board.placements(b), ColourClass::kFirst);
  return found.commit(names);
}

//   A B
//   ---
//   B *
bool tryRectangle(const Board& board, Recorder& found) {
  for (Digit a : digitsPlaced(board, 1)) {
    const Cell start = board.placements(a).first();
    for (Digit b : digitsPlaced(board, 2)) {
      for (Orientation view : kOrientations) {
        const auto beside = placementIn(board, b, view.segment(start));
        const auto across = placementIn(board, b, view.crossBeyondBox(start));
        if (beside && across &&
            strikeClosing(board, a, b, view.corner(*across, *beside), kRectangle, found)) {
          return true;
        }
      }
    }
  }
  return false;
}

//   A  | bx       A was solved, and its box has b only on its line and in the last corner. Unless
//   b+ | abx      one of the two right corners is x, the rectangle is filled with a and b.
bool tryInferredRectangle(const Board& board, Orientation view, Cell solved, Cell bivalue,
                          Recorder& found) {
  const DigitSet pair = board.candidates(bivalue);
  const DigitSet triple = pair | *board.value(solved);
  const auto far = (board.cellsWithExactly(triple) & view.crossSegment(bivalue)).firstIfAny();
  if (!far) return false;
  const Cell last = view.corner(*far, solved);
  const DigitSet b = board.candidates(last) & pair;
  const CellSet offLine = boxCells(solved) - view.lineCells(solved);
  if (b.size() != 1 || (board.cellsWithAny(b) & offLine) != last) return false;

  if (!found.strike(pair - b, commonPeers({bivalue, *far}), {bivalue, *far, last})) return false;
  found.highlight({bivalue, *far, last}, b);
  found.highlight(solved, triple - pair);
  found.classify(solved, ColourClass::kFirst);
  return found.commit(kInferredRectangle);
}

bool tryInferredRectangles(const Board& board, Recorder& found) {
  for (Digit digit : kDigits) {
    const CellSet solved = board.placements(digit) - board.givens();
    if (solved.size() != 1) continue;
    for (Orientation view : kOrientations) {
      for (Cell bivalue : board.bivalueCells() & view.lineBeyondBox(solved.first())) {
        if (tryInferredRectangle(board, view, solved.first(), bivalue, found)) return true;
      }
    }
  }
  return false;
}

//   A B .       A B | .     Two givens of a segment, each with
//   -----       ----+--     the other digit on its cross line.
//   . A B       . A | B
//   -----       B . | *
//   B . *
bool tryLoopOfFive(const Board& board, Orientation view, CellSet givens, Recorder& found) {
  const Digit p = *board.value(givens.first());
  const Digit q = *board.value(givens.last());
  const auto otherP = placementIn(board, p, view.crossBeyondBox(givens.last()));
  const auto otherQ = placementIn(board, q, view.crossBeyondBox(givens.first()));
  if (!otherP || !otherQ || !board.givens().contains(*otherP)) return false;
  if (view.line(*otherP) == view.line(*otherQ)) return false;

  const bool tall = !sameBox(*otherP, *otherQ);
  for (auto [passed, open] : {std::pair(*otherP, *otherQ), std::pair(*otherQ, *otherP)}) {
    const Digit a = *board.value(passed);
    const Digit b = *board.value(open);
    const auto fifth =
        placementIn(board, b, tall ? view.segment(passed) : view.lineBeyondBox(passed));
    if (!fifth) continue;
    return strikeClosing(board, a, b, view.corner(open, *fifth), tall ? kTallLoop : kSixCellLoop,
                         found);
  }
  return false;
}

//   A B  .      The two bivalue cells cannot both be a,
//   -------     so a cell that sees both is not x.
//   B .  ax
//   -------
//   . ax B
bool tryOpenLoop(const Board& board, Orientation view, Cell givenA, Cell givenB, Recorder& found) {
  const Digit a = *board.value(givenA);
  const Digit b = *board.value(givenB);
  const CellSet givenBs = board.placements(b) & board.givens();
  const auto second = (givenBs & view.crossBeyondBox(givenA)).firstIfAny();
  if (!second || board.placements(b).size() != 3) return false;
  const CellSet lastBox = view.crossBeyondBox(givenB) - boxCells(*second);
  const auto end = (board.bivalueCells() & board.places(a) & lastBox).firstIfAny();
  if (!end || !givenBs.intersects(view.segment(*end))) return false;
  const auto otherEnd =
      (twinsOf(board, *end) & (view.segment(*second) - view.crossCells(givenB))).firstIfAny();
  if (!otherEnd) return false;

  const CellSet ends{*end, *otherEnd};
  if (!found.strike(board.candidates(*end) - a, commonPeers(ends), {*end, *otherEnd})) return false;
  found.mark(ends, CellCode::kBivalue);
  found.classify(givenBs | givenA, ColourClass::kFirst);
  return found.commit(kOpenTallLoop);
}

bool tryLoopThroughGivens(const Board& board, Orientation view, CellSet givens, Recorder& found) {
  if (givens.size() != 2) return false;
  const auto timesPlaced = [&](Cell cell) { return board.placements(*board.value(cell)).size(); };
  for (auto [rare, common] : bothOrders(givens)) {
    if (timesPlaced(rare) == 1) return tryOpenLoop(board, view, rare, common, found);
    if (timesPlaced(rare) == 2 && timesPlaced(common) == 3) {
      return tryLoopOfFive(board, view, givens, found);
    }
  }
  return false;
}

//   A B | .     The two placements of a lie in one cross chute.
//   ----+--
//   . A | B
//   B . | *
bool tryLoopFromTwo(const Board& board, Orientation view, Digit a, Digit b, Recorder& found) {
  for (auto [start, next] : bothOrders(board.placements(a))) {
    if (board.value(view.corner(start, next)) != b) continue;
    const auto inBox = placementIn(board, b, view.crossCells(start) & boxCells(next));
    const auto onLine = placementIn(board, b, view.lineBeyondBox(next));
    return inBox && onLine &&
           strikeClosing(board, a, b, view.corner(*inBox, *onLine), kSixCellLoop, found);
  }
  return false;
}

// The three boxes of a cross chute: that of the cell, then the other two.
std::array<CellSet, 3> boxesFrom(Orientation view, Cell cell) {
  const HouseSet others = housesMeeting(HouseKind::kBox, view.crossBeyondBox(cell));
  return {boxCells(cell), others.first().cells(), others.last().cells()};
}

// Two cross chutes hold all six placements of b. The `full` one has a in every box, the `open` one
// in its first two. Follows each a of the full chute to b, and gives the cell that closes the loop.
std::optional<Cell> closingCell(const Board& board, Orientation view, Digit a, Digit b,
                                const std::array<CellSet, 3>& full,
                                const std::array<CellSet, 3>& open) {
  CellList alongCross;
  CellList alongLine;
  for (int i = 0; i < 3; ++i) {
    const Cell start = *placementIn(board, a, full[i]);
    const auto onCross = placementIn(board, b, view.crossCells(start));
    const auto onLine = placementIn(board, b, view.lineCells(start) & open[i]);
    if (!onCross || !onLine) return std::nullopt;
    alongCross.push_back(*onCross);
    alongLine.push_back(*onLine);
  }
  CellSet unmatched;
  for (int i = 0; i < 2; ++i) {
    const auto back = placementIn(board, a, view.lineCells(alongCross[i]) & open[i]);
    if (!back) return std::nullopt;
    if (view.crossLine(*back) != view.crossLine(alongLine[i])) unmatched |= alongLine[i];
  }
  if (unmatched.size() != 1) return std::nullopt;
  return view.corner(alongCross[2], unmatched.first());
}

bool tryLoopFromFive(const Board& board, Orientation view, Digit a, Recorder& found) {
  const CellSet placed = board.placements(a);
  const auto inChuteOf = [&](Cell cell) {
    return placed & view.transposed().chuteCells(view.crossChuteOf(cell));
  };
  CellSet three = inChuteOf(placed.first());
  CellSet two = placed - three;
  if (three.size() == 2) std::swap(three, two);
  if (two.size() != 2 || inChuteOf(two.first()) != two || inChuteOf(three.first()) != three) {
    return false;
  }
  const std::array<CellSet, 3> full = boxesFrom(view, three.first());
  const std::array<CellSet, 3> open = boxesFrom(view, two.first());
  if (!std::ranges::all_of(full, [&](CellSet box) { return box.intersects(three); })) return false;

  for (Digit b : digitsPlaced(board, 6)) {
    const auto target = closingCell(board, view, a, b, full, open);
    if (target && strikeClosing(board, a, b, *target, kMultiPathLoop, found)) return true;
  }
  return false;
}

}  // namespace

bool tryReverseLoop(const Board& board, Recorder& found) {
  for (Digit a : digitsPlaced(board, 2)) {
    for (Orientation view : kOrientations) {
      for (Digit b : digitsPlaced(board, 3)) {
        if (tryLoopFromTwo(board, view, a, b, found)) return true;
      }
    }
  }
  return false;
}

bool tryMultiPathReverseLoop(const Board& board, Recorder& found) {
  for (Digit a : digitsPlaced(board, 5)) {
    for (Orientation view : kOrientations) {
      if (tryLoopFromFive(board, view, a, found)) return true;
    }
  }
  return false;
}

void findReverseRectangle(const Board& board, Recorder& found) {
  if (tryRectangle(board, found) || tryInferredRectangles(board, found)) return;
  for (House line : kLines) {
    for (CellSet segment : segmentsOf(line)) {
      if (tryLoopThroughGivens(board, Orientation::along(line), segment & board.givens(), found)) {
        return;
      }
    }
  }
}

}  // namespace qelvani::uniqueness
