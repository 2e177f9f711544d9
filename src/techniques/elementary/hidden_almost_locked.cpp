// Hidden almost-locked candidates. A line has x and y in just three cells: two inner cells in one
// box, and a lone cell. If the box allows the inner cells only one of x and y, the lone cell takes
// the other, and so can be nothing else.
//
//   lone - - | inner inner - | - - -      - has neither x nor y.

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kHiddenPairNames{"区块融合隐性构型(156) ", ""};
constexpr NamesView kBivalueNames{"区块融合隐性(155-1) ", ""};

struct Spread {
  House line;
  House box;
  DigitSet pair;
  Cell lone;
  CellSet inner;
};

std::optional<Spread> spreadOf(House line, DigitSet pair, CellSet cells) {
  const House box = boxOf(cells.nth(1));
  const CellSet inner = cells & box.cells();
  if (inner.size() != 2) return std::nullopt;
  return Spread{line, box, pair, (cells - inner).first(), inner};
}

// The inner cells have two more digits, which the box has in only one other cell. Four digits then
// have four places. Tells whether that is so, even if it strikes nothing.
bool tryHiddenPair(const Board& board, const Spread& spread, Recorder& found) {
  const DigitSet extras = board.candidatesIn(spread.inner) - spread.pair;
  if (extras.size() != 2) return false;
  const CellSet fourth = board.cellsWithAny(extras) & (spread.box.cells() - spread.inner);
  if (fourth.size() != 1) return false;

  const CellSet pattern = spread.inner | spread.lone | fourth;
  found.keepOnly(spread.pair, spread.lone, pattern);
  found.keepOnly(extras, fourth, pattern);
  found.highlight(spread.inner | spread.lone, spread.pair);
  found.commit(kHiddenPairNames);
  return true;
}

// Bivalue cells of the box take one of x and y: {xy}, or two cells with one more digit in common.
// With the inner cells they use up those digits for the box.
void tryBivalueCells(const Board& board, const Spread& spread, Recorder& found) {
  const CellSet offLine = spread.box.cells() - spread.line.cells();
  const CellSet takers = board.bivalueCells() & board.cellsWithAny(spread.pair) & offLine;
  const CellSet wholePairs = takers & board.cellsWithAll(spread.pair);
  DigitSet usedUp = spread.pair;
  if (takers.size() == 2) {
    usedUp |= board.candidatesIn(takers);
    if (wholePairs.any() || usedUp.size() != 3) return;
  } else if (wholePairs.size() != 1) {
    return;
  }

  const CellSet pattern = spread.inner | spread.lone | takers;
  found.keepOnly(spread.pair, spread.lone, pattern);
  found.strike(usedUp, offLine - takers, pattern);
  found.highlight(pattern, spread.pair);
  found.highlight(takers, usedUp);
  found.commit(kBivalueNames);
}

}  // namespace

void findHiddenAlmostLockedPairs(const Board& board, Recorder& found) {
  found.limitParts(9);
  for (House line : kLines) {
    for (Digit low : kDigits) {
      const CellSet lowPlaces = board.places(low, line);
      if (lowPlaces.size() < 2 || lowPlaces.size() > 3) continue;
      for (Digit high : kDigits.after(low)) {
        const CellSet highPlaces = board.places(high, line);
        if (highPlaces.size() < 2 || (lowPlaces | highPlaces).size() != 3) continue;
        const std::optional<Spread> spread = spreadOf(line, {low, high}, lowPlaces | highPlaces);
        if (!spread) continue;
        if (!tryHiddenPair(board, *spread, found)) tryBivalueCells(board, *spread, found);
        if (found.full()) return;
      }
    }
  }
}

}  // namespace qelvani::elementary
