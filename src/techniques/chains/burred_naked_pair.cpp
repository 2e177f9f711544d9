// Burred naked pairs. A cell {x, y} and a cell {x, y, z} on one line would be a naked pair but for
// the burr z. So either the burr is true, or the two cells hold x between them: a strong link.
//
//   (x in the pair) ==== z
//   (x in the pair) ==== z -- (z = w) -- (w = v)      the extended form
//
// In a continuous loop exactly one side of that link is true, and either way the pair holds y.

#include "techniques/chains/chains.h"
#include "techniques/chains/closure.h"
#include "techniques/chains/growth.h"
#include "techniques/chains/pattern_parts.h"

namespace qelvani::chains {
namespace {

constexpr std::array kLevels = {kLevelAfterSet, kDeeperLevel, kDeeperLevel};

struct BurredPair {
  Cell bivalue;
  Cell trivalue;
  Digit linked;  // The pair digit that the chain is about.
  Digit other;
  Digit burr;

  CellSet cells() const { return {bivalue, trivalue}; }
  ChainEnd asNode() const { return {bivalue, linked, sharedReach(cells())}; }
  ChainEnd atBurr() const { return {trivalue, burr}; }
};

CellSet linesThrough(Cell cell) { return sightOf(cell, Reach::kRowOrColumn); }

template <typename Visit>
void forEachBurredPair(const Board& board, Visit visit) {
  for (Cell bivalue : board.bivalueCells()) {
    const DigitSet pair = board.candidates(bivalue);
    for (Cell trivalue : board.trivalueCells() & board.cellsWithAll(pair) & linesThrough(bivalue)) {
      const Digit burr = (board.candidates(trivalue) - pair).first();
      for (Digit linked : pair) {
        visit(BurredPair{bivalue, trivalue, linked, (pair - linked).first(), burr});
      }
    }
  }
}

struct PairStart : ChainStart {
  PairStart(const BurredPair& burredPair, const ChainEnd& closing, const ChainEnd& growing)
      : pair(burredPair) {
    endA = closing;
    endB = growing;
    cells = {closing.cell, growing.cell};
    names = {"单显性毛刺", "Burred Naked Subset 1"};
    crossing = Crossing::kNotToGroups;
    allowsReturn = false;
  }

  void show(const Chain&, Recorder& found) const override {
    found.highlight(pair.cells(), {pair.linked, pair.other});
    found.highlight(pair.trivalue, pair.burr);
    found.mark(setOf(cells), CellCode::kSecondSet);
  }

  NamesView strikeLoop(const Board& board, const Chain& chain, Closure closure,
                       Recorder& found) const override {
    if (isContinuousLoop(chain, closure)) {
      strikeAlongLoop(board, chain, closure, found);
      strikeAroundStart(chain, found);
    }
    return suffixOf(closure);
  }

  virtual void strikeAroundStart(const Chain& chain, Recorder& found) const {
    found.strike(pair.other, commonPeers(pair.cells()), chain);
  }

  BurredPair pair;
};

// The burr leads on through two bivalue cells on one line, and the chain leaves the second through
// the houses that these share.
struct ExtendedPairStart : PairStart {
  ExtendedPairStart(const Board& board, const BurredPair& burredPair, Cell nextToBurr, Cell last)
      : PairStart(burredPair, burredPair.asNode(), {}),
        bridge(nextToBurr),
        bridgeDigit(board.otherDigit(bridge, pair.burr)) {
    endB = {last, board.otherDigit(last, bridgeDigit), sharedReach({bridge, last})};
    cells = {pair.bivalue, pair.trivalue, bridge, last};
    names = {"双显性毛刺", "Burred Naked Subset 2"};
  }

  void show(const Chain& chain, Recorder& found) const override {
    PairStart::show(chain, found);
    found.highlight({bridge, endB.cell}, pair.burr);
    found.highlight({bridge, endB.cell}, bridgeDigit);
    found.highlight(endB.cell, endB.digit);
    found.link(pair.trivalue, bridge, pair.burr);
  }

  void strikeAroundStart(const Chain& chain, Recorder& found) const override {
    PairStart::strikeAroundStart(chain, found);
    found.strike(bridgeDigit, commonPeers({bridge, endB.cell}), chain);
    found.strike(pair.burr, commonPeers({pair.trivalue, bridge}) - chain.cells(), chain);
  }

  Cell bridge;
  Digit bridgeDigit;
};

}  // namespace

void findBurredNakedPairs(const Board& board, Recorder& found) {
  const StaticLinks links = StaticLinks::grouped(board);
  ChainSearch search(links, board, found);
  forEachBurredPair(links.board(), [&](const BurredPair& pair) {
    search.grow(PairStart(pair, pair.asNode(), pair.atBurr()), kLevels);
    search.grow(PairStart(pair, pair.atBurr(), pair.asNode()), kLevels);
  });
}

void findExtendedBurredNakedPairs(const Board& board, Recorder& found) {
  const StaticLinks links = StaticLinks::grouped(board);
  const Board& snapshot = links.board();
  ChainSearch search(links, board, found);
  forEachBurredPair(snapshot, [&](const BurredPair& pair) {
    const CellSet bivalues = snapshot.bivalueCells() - pair.bivalue;
    for (Cell bridge : (bivalues & snapshot.places(pair.burr) & peers(pair.trivalue))) {
      const CellSet onward = snapshot.places(snapshot.otherDigit(bridge, pair.burr));
      for (Cell last : (bivalues & onward & linesThrough(bridge)) - snapshot.places(pair.burr)) {
        search.grow(ExtendedPairStart(snapshot, pair, bridge, last), kLevels);
      }
    }
  });
}

}  // namespace qelvani::chains
