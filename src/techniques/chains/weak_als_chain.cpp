// Chains from a weak almost locked set. A house holds a bivalue pivot {x, y}, and two other houses
// cross it beside the pivot.
//
//   {xy} . . | x . . | y . .     If x is not in its outlet X, the crossing house puts x into the
//            | X     |           base house. Then the pivot is y, and y is driven out to its own
//            |       | Y         outlet Y. So X holds x or Y holds y.

#include "techniques/chains/chains.h"
#include "techniques/chains/closure.h"
#include "techniques/chains/growth.h"
#include "techniques/chains/pattern_parts.h"

namespace qelvani::chains {
namespace {

// The places of a digit in a crossing house outside the base house, and one of its places inside.
struct Outlet {
  Digit digit;
  Cell inBase;
  House crossingHouse;
  CellSet node;

  CellList cells() const {
    CellList list{inBase};
    list.append(node);
    return list;
  }
};

struct WeakAls : ChainStart {
  WeakAls(const Board& live, House baseHouse, Cell pivot, const Outlet& lowerDigit,
          const Outlet& higherDigit)
      : board(live), base(baseHouse), lower(lowerDigit), higher(higherDigit) {
    endA = endAt(lower.node, lower.digit);
    endB = endAt(higher.node, higher.digit);
    cells = {pivot};
    cells.append(lower.cells());
    cells.append(higher.cells());
    names = {"弱ALS(互补视角)1 ", "英文名：Weak ALS"};
  }

  void show(const Chain&, Recorder& found) const override {
    for (const Outlet& outlet : {lower, higher}) {
      found.highlightCandidates(base.cells() | outlet.node, outlet.digit);
      linkInOrder(outlet.cells(), outlet.digit, found);
    }
    found.mark(base.cells(), CellCode::kSecondSet);
    found.mark(base.cells() & board.cellsWithExactly({lower.digit, higher.digit}),
               CellCode::kAmber);
  }

  const Board& board;
  House base;
  Outlet lower;
  Outlet higher;
};

// Visits the outlets of the digit through the houses of each of its places in the base house.
template <typename Visit>
void forEachOutlet(const Board& board, House base, Cell pivot, Digit digit, CellSet excluded,
                   Visit visit) {
  for (Cell place : board.places(digit, base) - excluded) {
    for (House house : housesOf(place)) {
      const CellSet node = board.places(digit, house) - base.cells();
      if (!house.contains(pivot) && formNode(node)) visit(Outlet{digit, place, house, node});
    }
  }
}

void growFrom(WeakAls start, ChainSearch& search, Recorder& found) {
  if (boxOf(start.endA.cell) == boxOf(start.endB.cell)) {
    closeChain(start.board, Chain(start), Closure::kCrossedDigits, found);
  }
  for (int side = 0; side < 2; ++side) {
    std::swap(start.endA, start.endB);
    search.growBothSides(start, levelsAfterPattern(1));
  }
}

}  // namespace

void findWeakAlsChain(const Board& board, Recorder& found) {
  found.limitParts(1);
  const StaticLinks links = StaticLinks::grouped(board);
  ChainSearch search(links, board, found);
  for (House base : kHouses) {
    CellSet pivots;
    for (Cell pivot : board.bivalueCells() & base.cells()) {
      pivots |= pivot;
      const DigitSet pair = board.candidates(pivot);
      if (!(board.cellsWithExactly(pair) & base.cells()).within(pivots)) continue;
      forEachOutlet(board, base, pivot, pair.first(), pivots, [&](const Outlet& lower) {
        const CellSet used = lower.node | lower.inBase | pivot;
        forEachOutlet(board, base, pivot, pair.last(), used, [&](const Outlet& higher) {
          if (found.full() || board.places(higher.digit, higher.crossingHouse).intersects(used)) {
            return;
          }
          growFrom(WeakAls(board, base, pivot, lower, higher), search, found);
        });
      });
      if (found.full()) return;
    }
  }
}

}  // namespace qelvani::chains
