// Qiu's deadly pattern. Two lines of a chute can exchange their digits along any closed run of
// cross lines that has no given. The square is the four cells that the two lines have on two cross
// lines of one box; the outside pair lies on those cross lines in another box. If the square holds
// the outside pair's two digits, these can change places, and the two lines can make up for it.
//
// Each cross line leads from its digit on one line to its digit on the other, and so on to the next
// cross line. The lines have a choice of two such runs to make up along. In every form below the
// filled cells make at most one open run, so they block only one of the two.
//
//   X . . | s s . | . . .     Capitals are filled cells.
//   Y . . | s s X | . . .     s: the square
//   ------+-------+------
//         | p p   |           p: the outside pair

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

constexpr std::string_view kEnglishName = "Locked Qiu's Deadly Pattern";

struct Lines {
  House first;
  House second;

  Orientation view() const { return Orientation::along(first); }
  CellSet cells() const { return first.cells() | second.cells(); }
  // The cells of both lines that stand level with any of the given ones.
  CellSet levelWith(CellSet others) const {
    return cells() & cellsOf(housesMeeting(view().crossKind(), others));
  }
};

// Whether the square must take each of the digits, because its box or one of its lines has no other
// place for it.
bool isLockedIn(const Board& board, const Lines& lines, CellSet square, DigitSet digits) {
  const HouseSet houses{lines.first, lines.second, boxOf(square.first())};
  return std::ranges::all_of(digits, [&](Digit digit) {
    return std::ranges::any_of(houses, [&](House house) {
      return board.places(digit, house).any() && board.places(digit, house).within(square);
    });
  });
}

// The first of the line's two siblings that passes the test.
template <typename Test>
std::optional<Lines> withSibling(House line, Test passes) {
  const std::optional<House> sibling = siblingLines(line).firstWhere(passes);
  return sibling ? std::optional(Lines{line, *sibling}) : std::nullopt;
}

//   V . . | wx abcdw abcdx     One filled cell against two, and an outside pair ab. The square
//   A . . | V   bcdw  bcdx     must take b, so it cannot take a too.
//
// The lower two cells are read, and shown, on the first sibling line, even if A is on the other.
bool tryOneAgainstTwo(const Board& board, House line, Recorder& found) {
  const CellSet filled = board.filledCells(line);
  if (filled.size() != 1) return false;
  const Digit repeated = *board.value(filled.first());
  const auto lines = withSibling(line, [&](House sibling) {
    return board.filledCells(sibling).size() == 2 && placementIn(board, repeated, sibling.cells());
  });
  if (!lines) return false;
  const Orientation view = lines->view();
  const std::optional<Digit> a = board.value(facing(lines->second, filled.first()));
  const Cell beside = facing(line, *placementIn(board, repeated, lines->second.cells()));
  const DigitSet besideDigits = board.candidates(beside);
  if (!a || besideDigits.size() != 2 || besideDigits.contains(*a)) return false;

  const CellSet targets = view.segment(beside) - beside;
  const House lower = siblingLines(line).first();
  const DigitSet left = board.candidates(targets.first());
  const DigitSet right = board.candidates(targets.last());
  if (left.size() != 5 || right.size() != 5 || (left ^ right) != besideDigits ||
      board.candidates(facing(lower, targets.first())) != left - *a ||
      board.candidates(facing(lower, targets.last())) != right - *a) {
    return false;
  }
  for (Cell outside :
       board.bivalueCells() & board.places(*a) & view.crossBeyondBox(targets.first())) {
    const DigitSet pair = board.candidates(outside);
    const Cell twin = view.corner(outside, targets.last());
    if (board.candidates(twin) != pair || !pair.within(left & right)) continue;
    if (!isLockedIn(board, *lines, lines->levelWith(targets), pair - *a)) continue;
    const Lines shown{line, lower};
    const CellSet pattern = shown.cells() | outside | twin;
    found.strike(*a, targets, pattern);
    found.classify(pattern - beside, ColourClass::kFirst);
    found.highlight(shown.levelWith(targets) | outside | twin, pair);
    return found.commit({"死锁淑芬致命结构 (p358)", kEnglishName});
  }
  return false;
}

// The square holds a pair throughout, two digits once each, and a fifth on one of its sides. The
// outside pair has one of the single digits as its only extra. If the square took that digit on the
// extra's cross line, the outside pair would be left with the pair, and the square would hold it.
bool trySquare(const Board& board, const Lines& lines, CellSet side, Recorder& found) {
  const Orientation view = lines.view();
  const CellSet square = lines.levelWith(side);
  const auto heldBy = [&](int count) {
    return kDigits.where([&](Digit d) { return (board.places(d) & square).size() == count; });
  };
  const DigitSet pair = heldBy(4);
  const DigitSet once = heldBy(1);
  const DigitSet fifth = heldBy(2) | heldBy(3);
  if (pair.size() != 2 || once.size() != 2 || fifth.size() != 1) return false;

  const CellSet bivalue = board.cellsWithExactly(pair);
  const auto outside = firstOf(
      {bivalue & view.crossBeyondBox(side.first()), bivalue & view.crossBeyondBox(side.last())});
  if (!outside) return false;
  const Cell guard = view.corner(*outside, otherThan(facing(lines.first, *outside), side));
  const DigitSet extra = board.candidates(guard) ^ pair;
  if (extra.size() != 1 || !extra.within(once)) return false;
  const CellSet fifths = board.cellsWithAny(fifth) &
                         (view.crossSegment(side.first()) | view.crossSegment(side.last()));
  if (fifths.size() != 2 || !sharedHouse(view.crossKind(), fifths)) return false;
  // The two single digits would oust one of the pair from the square. They cannot both be true if
  // they face each other, for the two lines could then exchange all their other empty cells.
  const bool facingEachOther = (board.cellsWithAny(once) & square) == lines.levelWith(guard);
  if (!facingEachOther && !isLockedIn(board, lines, square, pair)) return false;

  const CellSet pattern = lines.cells() | *outside | guard;
  if (!found.strike(extra, lines.levelWith(guard), pattern & board.emptyCells())) return false;
  found.classify(pattern, ColourClass::kFirst);
  found.highlight(square | *outside | guard, pair);
  found.highlight(guard, extra);
  found.highlight(fifths, fifth);
  return found.commit({"死锁淑芬致命结构 (p359-1)", kEnglishName});
}

// Five filled cells against five, level with each other, and only one of them in the square's box.
bool tryFiveAgainstFive(const Board& board, House line, Recorder& found) {
  const CellSet filled = board.filledCells(line);
  if (filled.size() != 5) return false;
  const CellSet alone = aloneInBox(filled);
  if (alone.size() != 1) return false;
  for (House sibling : siblingLines(line)) {
    const Lines lines{line, sibling};
    if ((board.filledCells() & lines.cells()) == lines.levelWith(filled) &&
        trySquare(board, lines, lines.view().segment(alone.first()) - alone, found)) {
      return true;
    }
  }
  return false;
}

// The square has both digits of a bivalue cell outside, so that cell's neighbour has neither.
bool tryOutsidePair(const Board& board, const Lines& lines, Digit a, CellSet box, Recorder& found) {
  const Orientation view = lines.view();
  const CellSet side = board.places(a, lines.first) & box;
  if (side.size() != 2) return false;
  const Cell spare = (view.segment(side.first()) - side).first();
  const CellSet beyond = view.crossBeyondBox(side.first()) | view.crossBeyondBox(side.last());

  for (Cell outside : board.bivalueCells() & board.places(a) & beyond) {
    const DigitSet pair = board.candidates(outside);
    const Cell target = view.corner(outside, otherThan(facing(lines.first, outside), side));
    if (!board.hasAll(target, pair) || board.candidateCount(target) < 3 ||
        board.cellsWithAny(pair).intersects(view.crossSegment(spare)) ||
        (board.places(otherThan(a, pair), lines.second) & box).size() != 2) {
      continue;
    }
    const CellSet pattern = lines.cells() | outside | target;
    found.strike(pair, target, pattern);
    found.classify(pattern, ColourClass::kFirst);
    found.highlightCandidates(lines.levelWith(side) | outside, pair);
    return found.commit({"死锁淑芬致命结构 (p359-2)", kEnglishName});
  }
  return false;
}

//   G Y . | X . . | s s .     Three filled cells against four. They leave the third line
//   X A . | Y G . | s s .     of the last box just G, X and Y, so every other digit of
//                             that box is locked in the two lines.
bool tryThreeAgainstFour(const Board& board, House line, Recorder& found) {
  const CellSet filled = board.filledCells(line);
  if (filled.size() != 3) return false;
  const CellSet alone = aloneInBox(filled);
  if (alone.size() != 1) return false;
  for (House sibling : siblingLines(line)) {
    const Lines lines{line, sibling};
    const CellSet others = board.filledCells(sibling);
    const CellSet fourth = others - lines.levelWith(filled);
    if (others.size() != 4 || fourth.size() != 1 || !sameBox(fourth.first(), alone.first())) {
      continue;
    }
    const DigitSet missing = board.valuesIn(others) - board.valuesIn(filled);
    if (missing.size() != 1 ||
        board.valuesIn(others & boxCells(alone.first())) != board.valuesIn(filled - alone)) {
      continue;
    }
    const CellSet box = lines.cells() - cellsOf(housesMeeting(HouseKind::kBox, filled));
    if (tryOutsidePair(board, lines, missing.first(), box, found)) return true;
  }
  return false;
}

// Whether the first line's segment is wxy wxz wxyz, the last facing the second line's one empty
// cell there, wx.
bool narrowsDown(const Board& board, const Lines& lines, Cell bivalue, Digit y, Digit z) {
  const DigitSet pair = board.candidates(bivalue);
  const Cell widest = facing(lines.first, bivalue);
  const CellSet segment = lines.view().segment(widest);
  return pair.size() == 2 && board.candidates(widest) == (pair | y | z) &&
         board.cellsWithExactly(pair | y).intersects(segment) &&
         board.cellsWithExactly(pair | z).intersects(segment);
}

//   V s s | . . . | * . .     One filled cell against four, and an outside pair of three digits.
//   Y s s | V T . | Z . .     If * were T, the square would take the three digits that the middle
//                             box has on its third line, and a digit of the bivalue cell by T.
//
// Tells whether the pattern is there, even if it strikes nothing.
bool tryOneAgainstFour(const Board& board, House line, Recorder& found) {
  const CellSet filled = board.filledCells(line);
  if (filled.size() != 1) return false;
  const Cell start = filled.first();
  const auto lines = withSibling(line, [&](House sibling) {
    const CellSet others = board.filledCells(sibling);
    return others.size() == 4 && (others & boxCells(start)) == facing(sibling, start);
  });
  if (!lines) return false;
  const Orientation view = lines->view();
  const Cell level = facing(lines->second, start);
  const CellSet rest = board.filledCells(lines->second) - level;
  const CellSet alone = aloneInBox(rest);
  const DigitSet struck = board.valuesIn(rest - alone) - *board.value(start);
  if (alone.size() != 1 || struck.size() != 1) return false;
  const Cell bivalue = (view.segment((rest - alone).first()) - rest).first();
  if (!narrowsDown(board, *lines, bivalue, *board.value(level), *board.value(alone.first()))) {
    return false;
  }

  const CellSet side = view.segment(start) - start;
  const CellSet square = lines->levelWith(side);
  for (Cell outside : board.trivalueCells() & view.crossBeyondBox(side.first())) {
    const DigitSet triple = board.candidates(outside);
    const Cell twin = view.corner(outside, side.last());
    if (board.candidates(twin) != triple || !square.within(board.cellsWithAll(triple))) continue;
    // So of the triple, only a digit of the bivalue cell could stay out of the square.
    if (!isLockedIn(board, *lines, square, triple & board.candidates(bivalue))) continue;
    const CellSet pattern = lines->cells() | outside | twin;
    const Cell target = facing(line, alone.first());
    found.strike(struck, target, pattern);
    found.classify(pattern - target, ColourClass::kFirst);
    found.highlight(square | outside | twin, triple);
    found.commit({"扩展淑芬致命结构 (p360)", kEnglishName});
    return true;
  }
  return false;
}

void searchLines(const Board& board, HouseSet lines, Recorder& found) {
  for (const auto variant :
       {tryOneAgainstTwo, tryFiveAgainstFive, tryThreeAgainstFour, tryOneAgainstFour}) {
    for (House line : lines) {
      if (variant(board, line, found)) return;
    }
  }
}

}  // namespace

void findLockedQiuPattern(const Board& board, Recorder& found) {
  searchLines(board, kRows, found);
  if (found.partCount() == 0) searchLines(board, kColumns, found);
}

}  // namespace qelvani::uniqueness
