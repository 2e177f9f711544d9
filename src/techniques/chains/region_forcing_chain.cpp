// The region forcing chain. A digit x has three places in a line, and a target cell would take x
// from all of them.
//
//   pivot . . seen . . last     The target sees one place. The pivot would force the target to z,
//   {x y}                       through the two cells on its cross line and a link of z. And a
//   {x y z} -- z ==== target    chain from x in the target rules out the last place.

#include "techniques/chains/chains.h"
#include "techniques/chains/closure.h"
#include "techniques/chains/growth.h"
#include "techniques/chains/pattern_parts.h"

namespace qelvani::chains {
namespace {

constexpr Level kLaterLevel{.returns = Return::kOnAnotherDigit, .tests = {EndTest::kLoop}};
constexpr std::array kLevels = {
    Level{.ways = {.switches = false}, .returns = Return::kNever, .tests = {EndTest::kLoop}},
    kLaterLevel,
    kLaterLevel,
};

// The three places, and the way from the pivot to the trivalue cell.
struct Region {
  Digit digit;
  CellSet places;
  Reach placeReach;  // A place's box and cross line.
  Cell pivot;
  Cell bivalue;
  Cell trivalue;
  DigitSet pair;
};

struct ForcedTarget : ChainStart {
  ForcedTarget(const Region& of, const Step& link, Cell seenPlace, Cell lastPlace)
      : region(of), toTarget(link), seen(seenPlace) {
    endA = {lastPlace, region.digit, region.placeReach};
    endB = {toTarget.far.first(), region.digit};
    cells = region.places;
    cells.append({region.bivalue, region.trivalue});
    cells.append(toTarget.cells());
    names = {"区域强制链(p254) ", "Region Forcing Chain 1"};
  }

  void show(const Chain&, Recorder& found) const override {
    found.highlight(region.places, region.digit);
    found.mark(region.places, CellCode::kSingledOut);
    found.highlight({region.bivalue, region.trivalue}, region.pair);
    found.highlight(region.trivalue, toTarget.digit);
    linkInOrder(CellList(region.places), region.digit, found);
    found.link(region.pivot, region.bivalue, region.digit);
    found.link(seen, endB.cell, region.digit);
    showStep(toTarget, found);
  }

  NamesView strikeLoop(const Board&, const Chain& chain, Closure closure,
                       Recorder& found) const override {
    if (closure == Closure::kLoopInCell || endsSeeEachOther(chain)) {
      found.strike(region.digit, endB.cell, chain);
    }
    return {};
  }

  Region region;
  Step toTarget;
  Cell seen;
};

// `second` and `third` are the places besides the pivot.
void tryTargets(const StaticLinks& links, const Board& board, const Region& region, Cell second,
                Cell third, ChainSearch& search) {
  const ChainEnd from{region.trivalue,
                      (links.board().candidates(region.trivalue) - region.pair).first()};
  const CellSet used = region.places | region.bivalue | region.trivalue;
  forEachExtension(links, from, used, {.ways = kHouseLinksOnly}, [&](const Step& link) {
    const Cell target = link.far.first();
    if (link.far.reach != Reach::kAll || !board.has(target, region.digit)) return true;
    for (const auto& [seen, last] : {std::pair(second, third), std::pair(third, second)}) {
      if (sightOf(seen, region.placeReach).contains(target)) {
        search.grow(ForcedTarget(region, link, seen, last), kLevels);
      }
    }
    return true;
  });
}

}  // namespace

void findRegionForcingChains(const Board& board, Recorder& found) {
  const StaticLinks links = StaticLinks::grouped(board);
  const Board& snapshot = links.board();
  ChainSearch search(links, board, found);
  forEachDigitInLines(snapshot, 3, [&](House line, Digit digit, CellSet places) {
    if (sharedBox(places)) return;
    const Orientation orientation = Orientation::along(line);
    for (int rotation = 0; rotation < 3; ++rotation) {
      const Cell pivot = places.nth(rotation);
      const CellSet crossLine = snapshot.places(digit, orientation.crossLine(pivot)) - pivot;
      for (Cell bivalue : (crossLine & snapshot.bivalueCells())) {
        const DigitSet pair = snapshot.candidates(bivalue);
        const CellSet trivalues =
            crossLine & snapshot.trivalueCells() & snapshot.cellsWithAll(pair);
        if (trivalues.empty()) continue;
        const Region region{
            digit, places, boxOr(orientation.crossKind()), pivot, bivalue, trivalues.first(), pair};
        tryTargets(links, board, region, places.nth((rotation + 1) % 3),
                   places.nth((rotation + 2) % 3), search);
      }
    }
  });
}

}  // namespace qelvani::chains
