// Alternating inference chains. Strong and weak links take turns, beginning and ending with a
// strong one, so if the first node is false the last is true.
//
//   x ==== x -- x ==== (x - y) ==== y -- (y = x)
//
// The searches differ in where they start, which links they know and which steps each level takes.

#include "techniques/chains/chains.h"
#include "techniques/chains/growth.h"
#include "techniques/chains/line_link.h"

namespace qelvani::chains {
namespace {

using enum EndTest;

// Turns off links in houses and in bivalue cells, and leaves the other ways at their defaults.
constexpr Ways kSwitchesOnly{.houseLinks = false, .bivalueCells = false};

// The strong link between the two candidates of a cell.
struct BivalueCell : ChainStart {
  // In a cell {3, 7} that closes at 3 and grows from 7, the chain tells what follows if 3 is
  // false: 7 is true, and the next weak link leaves from there.
  BivalueCell(Cell cell, Digit closing, Digit growing, NamesView technique) {
    endA = {cell, closing};
    endB = {cell, growing};
    cells = {cell};
    names = technique;
    allowsReturn = false;
  }

  void show(const Chain& chain, Recorder& found) const override {
    found.highlight(endA.cell, endA.digit);
    found.highlight(endB.cell, endB.digit);
    // Needs a chain with at least one step, since the link goes to the first cell that it entered.
    found.link(endB.cell, chain.steps().front().entered.first(), endB.digit);
  }
};

void growFromLineLinks(const StaticLinks& links, const Board& board, NamesView names, Levels levels,
                       Recorder& found) {
  ChainSearch search(links, board, found);
  // The link is taken by value, so that it can be given the names of the technique before it
  // grows.
  forEachLineLink(links, [&](LineLink link) {
    link.names = names;
    search.grow(link, levels);
  });
}

enum class ClosingDigit { kLowerFirst, kHigherFirst };

// A cell is started twice with its ends exchanged, as the chain grows from one of them. For {3,
// 7}, kLowerFirst closes at 3 and then at 7, and kHigherFirst the other way round. Cells and
// digits come from the board of the links, so that both agree.
void growFromBivalueCells(const StaticLinks& links, const Board& board, ClosingDigit order,
                          NamesView names, Levels levels, Recorder& found) {
  ChainSearch search(links, board, found);
  for (Cell cell : links.board().bivalueCells()) {
    const DigitSet digits = links.board().candidates(cell);
    const Digit first = order == ClosingDigit::kLowerFirst ? digits.first() : digits.last();
    const Digit second = (digits - first).first();
    search.grow(BivalueCell(cell, first, second, names), levels);
    search.grow(BivalueCell(cell, second, first, names), levels);
  }
}

}  // namespace

void findXChains(const Board& board, Recorder& found) {
  // Each level adds one step to the line link, so these chains have at most three strong links. A
  // return is ruled out at the first level and allowed on conditions at the second.
  static constexpr std::array kLevels = {
      Level{kHouseLinksOnly, Fit::kPlain, Return::kNever},
      Level{kHouseLinksOnly, Fit::kPlain, Return::kBySwitchOrAtFullReach},
  };
  growFromLineLinks(StaticLinks::plain(board), board, {"同数标准 (p173) ", "英文名：X-Chain "},
                    kLevels, found);
}

void findChainsFromConjugatePairs(const Board& board, Recorder& found) {
  // The first two levels are alike; the last one alone takes the looser settings for fit and
  // return.
  static constexpr std::array kLevels = {
      kPlainLevel,
      kPlainLevel,
      Level{.fit = Fit::kPlainByFirstEnd, .returns = Return::kBySwitchOrAtFullReach},
  };
  growFromLineLinks(StaticLinks::plain(board), board, {"AIC标准链A-1", "AIC X-Chain a-1"}, kLevels,
                    found);
}

void findChainsFromBivalueCells(const Board& board, Recorder& found) {
  constexpr int kMaxBivalueCells = 14;
  static constexpr std::array kLevels = {
      Level{.ways = {.switches = false}, .fit = Fit::kPlain},
      Level{.fit = Fit::kPlain, .tests = {kCrossedDigits, kCommonDigit}},
      Level{.fit = Fit::kPlainByFirstEnd, .tests = {kCrossedDigits, kCommonDigit}},
  };
  // A board with 15 bivalue cells is not searched at all, rather than for its first 14.
  if (board.bivalueCells().size() > kMaxBivalueCells) return;
  growFromBivalueCells(StaticLinks::plain(board), board, ClosingDigit::kHigherFirst,
                       {"AIC标准链B-1", "AIC X-Chain b-1"}, kLevels, found);
}

// Cells tied together by conjugate pairs of changing digits are almost locked sets seen from the
// other side, as almost hidden ones.
void findSinglyLinkedAlsXz(const Board& board, Recorder& found) {
  constexpr InlineVector<EndTest, 3> kTests = {kCommonDigit, kCrossedDigits, kLoop};
  // The first level has an empty list of tests, so nothing is found before the second. After that,
  // levels of switches and the level of house links share one list, tried in the same order.
  static constexpr std::array kLevels = {
      Level{kSwitchesOnly, Fit::kPlain, Return::kNever, {}},
      Level{kHouseLinksOnly, Fit::kPlain, Return::kBySwitchOrAtFullReach, kTests},
      Level{kSwitchesOnly, Fit::kPlain, Return::kAlways, kTests},
      Level{kSwitchesOnly, Fit::kPlain, Return::kAlways, kTests},
  };
  // The limit must be set before the search, which records its finds as it grows.
  found.limitParts(14);
  growFromLineLinks(StaticLinks::plain(board), board, {"ALS 互补视角", "Singly Linked ALS-XZ"},
                    kLevels, found);
}

void findGroupedChainsFromLinks(const Board& board, Recorder& found) {
  // Grouped links let a node have several cells, and the first level after the link has settings
  // of its own.
  static constexpr std::array kLevels = {kLevelAfterLink, kDeeperLevel, kDeeperLevel};
  growFromLineLinks(StaticLinks::grouped(board), board, {"AIC拓展链 A-2", "AIC & X-Chain a-2"},
                    kLevels, found);
}

void findGroupedChainsFromBivalueCells(const Board& board, Recorder& found) {
  constexpr int kMaxBivalueCells = 19;
  // Five levels make these the longest chains here, with up to six strong links counting the one
  // in the cell.
  static constexpr std::array kLevels = {kLevelAfterSet, kDeeperLevel, kDeeperLevel, kDeeperLevel,
                                         kDeeperLevel};
  // The count is tested before the grouped links are built, so a crowded board costs next to
  // nothing.
  if (board.bivalueCells().size() > kMaxBivalueCells) return;
  growFromBivalueCells(StaticLinks::grouped(board), board, ClosingDigit::kLowerFirst,
                       {"AIC拓展链B-1", "AIC X-Chain b-1"}, kLevels, found);
}

}  // namespace qelvani::chains
