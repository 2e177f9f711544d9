// XYZ-Wing. A pivot {xyz} sees two wings {xy} and {xz}. One of the three is x, so no cell that sees
// them all can be.
//
// In the extended form the pivot is {yzw}, and sees a tail {xwy} or {xwz}. With neither wing x the
// pivot is w, and the tail, which shares a house with the wing of its third digit, is x.

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kPlainNames{"  普通三分支匹配法(p73)", "英文名： XYZ-Wing 1"};
constexpr NamesView kExtendedNames{"  饱和分支匹配法", "英文名： VWXYZ-Wing 3"};

// The last part gathers the strikes of all later finds, without their patterns or names.
constexpr int kPartLimit = 9;

struct Wings {
  Cell first;
  Cell second;
  Digit shared;
  DigitSet others;

  CellSet seenByBoth() const { return peers(first) & peers(second); }
};

void record(Digit digit, CellSet targets, const CellList& pattern, NamesView names,
            Recorder& found) {
  if (!found.strike(digit, targets, pattern)) return;
  if (found.partCount() + 1 >= kPartLimit) {
    found.commit();
    return;
  }
  found.highlight(setOf(pattern), digit);
  found.commit(names, found.struckCells().first());
}

void tryPlain(const Board& board, const Wings& wings, Recorder& found) {
  Turns pivots;
  while (const std::optional<Cell> pivot =
             pivots.next(trivalues(board, wings.others | wings.shared) & wings.seenByBoth())) {
    record(wings.shared, wings.seenByBoth() & peers(*pivot), {wings.first, wings.second, *pivot},
           kPlainNames, found);
  }
}

bool hasThreeInOneHouse(const Board& board, CellSet pattern, DigitSet digits) {
  return std::ranges::any_of(digits, [&](Digit digit) {
    const CellSet holders = board.places(digit) & pattern;
    return holders.size() == 3 && sharedHouses(holders).any();
  });
}

void tryExtended(const Board& board, const Wings& wings, Recorder& found) {
  Turns pivots;
  while (const std::optional<Cell> pivot =
             pivots.next(trivalues(board, wings.others, wings.shared) & wings.seenByBoth())) {
    const DigitSet tailDigits{wings.shared, board.otherDigit(*pivot, wings.others)};
    const CellSet inReach = peers(*pivot) & board.cellsWithAny(wings.others);
    Turns tails;
    while (const std::optional<Cell> tail = tails.next(trivalues(board, tailDigits) & inReach)) {
      const CellList pattern{wings.first, wings.second, *pivot, *tail};
      if (!hasThreeInOneHouse(board, setOf(pattern), wings.others)) continue;
      record(wings.shared, wings.seenByBoth() & peers(*tail), pattern, kExtendedNames, found);
    }
  }
}

}  // namespace

void findXyzWings(const Board& board, Recorder& found) {
  found.limitParts(kPartLimit);
  // A wing serves with the pair it had at the start, whatever it loses meanwhile.
  const Board atStart = board;
  for (Cell first : atStart.bivalueCells()) {
    for (const auto& [shared, own] : bothOrders(atStart.candidates(first))) {
      for (Cell second : bivalues(atStart, shared, own).after(first)) {
        const Wings wings{first, second, shared, {own, atStart.otherDigit(second, shared)}};
        if (!board.places(shared).intersects(wings.seenByBoth())) continue;
        tryPlain(board, wings, found);
        tryExtended(board, wings, found);
      }
    }
  }
}

}  // namespace qelvani::elementary
