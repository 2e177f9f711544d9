// A set inside an alternating chain. The far end of a strong link robs the set of that digit, so
// the set takes its other exit, and the chain grows on from there.
//
//   x ==== x -- x [ set ] y -- y ==== y -- ...
//
// If the chain closes into a continuous loop, exactly one of the two exits is true. The set is then
// locked on all its other digits.

#include "techniques/als/als.h"
#include "techniques/als/als_table.h"
#include "techniques/chains/closure.h"
#include "techniques/chains/growth.h"
#include "techniques/chains/line_link.h"

namespace qelvani::als {
namespace {

using chains::Chain;
using chains::ChainEnd;
using chains::Closure;
using chains::LineLink;
using chains::Reach;

constexpr int kMaxLockedDigits = 4;

// The search ends at fourteen parts, but deeper levels that are under way may add a last one.
constexpr auto kLevels = [] {
  std::array levels = {chains::kLevelAfterSet, chains::kDeeperLevel, chains::kDeeperLevel};
  levels.front().partLimit = 14;
  return levels;
}();

Reach reachOf(const Exit& exit) {
  if (exit.isSingle()) return Reach::kAll;
  if (exit.houses.size() == 1) return chains::reachThrough(exit.houses.first().kind());
  return exit.houses.intersects(kRows) ? Reach::kBoxOrRow : Reach::kBoxOrColumn;
}

// The houses through which the end can rob a set.
HouseSet housesReachedBy(const ChainEnd& end) {
  return sharedHouses(end.cell).where([&](House house) { return allows(end.reach, house.kind()); });
}

class LinkIntoSet : public chains::ChainStart {
 public:
  LinkIntoSet(const LineLink& link, const Passage& passage) : link_(link), passage_(passage) {
    endA = link.endA;
    endB = {passage.out->cells.last(), passage.out->digit, reachOf(*passage.out)};
    cells = link.cells;
    cells.append(passage.set->ordered);
    names = {"弱ALS同区异数 2 ", "Weak ALS 2"};
    crossing = chains::Crossing::kNotToGroups;
  }

  void show(const Chain&, Recorder& found) const override {
    found.highlightCandidates(setOf(link_.cells), endA.digit);
    found.highlightCandidates(passage_.set->cells, {endA.digit, endB.digit});
    found.mark(passage_.set->cells, CellCode::kSecondSet);
    chains::linkInOrder(link_.cells, endA.digit, found);
    found.link(link_.cells.back(), passage_.in->cells.first(), endA.digit);
  }

  // A part is named after its first struck cell, and what the set strikes has no suffix.
  NamesView strikeLoop(const Board& board, const Chain& chain, Closure closure,
                       Recorder& found) const override {
    if (!isContinuousLoop(chain, closure)) return {};
    strikeAlongLoop(board, chain, closure, found);
    const Board before = board;
    strikeBySet(board, chain, found);
    if (!found.hasStrikes()) return {};
    const Cell named = found.struckCells().first();
    return board.candidates(named) == before.candidates(named) ? suffixOf(closure) : NamesView{};
  }

 private:
  void strikeBySet(const Board& board, const Chain& chain, Recorder& found) const {
    const Als& set = *passage_.set;
    const Exit& entry = *passage_.in;
    found.strike(entry.digit, (link_.endB.sight & entry.seers) - chain.cells(), chain);

    DigitSet locked = set.innerDigits(board);
    while (locked.size() > kMaxLockedDigits) locked -= locked.last();
    found.strike(locked, set.house.cells() - set.cells, chain);

    // One digit whose two places lie in the entry's segment leaves both houses of that segment.
    for (Digit digit : locked) {
      const CellSet places = board.places(digit) & set.cells;
      if (places.size() == 2 && (sharedHouses(places) & entry.houses).size() == 2) {
        found.strike(digit, commonPeers(places) - set.cells, chain);
        return;
      }
    }
  }

  const LineLink& link_;
  const Passage& passage_;
};

}  // namespace

void findWeakSetChains(const Board& board, Recorder& found) {
  const chains::StaticLinks links = chains::StaticLinks::grouped(board);
  const AlsTable table(board);
  chains::ChainSearch search(links, board, found);
  forEachLineLink(links, [&](const LineLink& link) {
    const CellSet linkCells = setOf(link.cells);
    const HouseSet reached = housesReachedBy(link.endB);
    for (const Page& page : table.pages()) {
      for (Slot slot : page.in.with(link.endB.digit, reached) - page.overlapping(linkCells)) {
        const Passage& passage = table.passage(page, slot);
        if (!passage.set->isBivalueCell()) search.grow(LinkIntoSet(link, passage), kLevels);
      }
    }
  });
}

}  // namespace qelvani::als
