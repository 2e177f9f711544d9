// Burred hidden subsets of a line. Either the subset is locked, or the burr is true and starts a
// chain. A digit that both cases take from a cell of the subset can go:
//
//  - if the chain takes one of the subset's own digits from a cell, that digit moves to the rest of
//    the subset, which so has no room for others in either case;
//  - if it ends on a foreign digit beside a cell of the subset, that cell loses it;
//  - if it turns a trivalue cell into half of a naked pair that looks at the subset, likewise.

#include "techniques/chains/burred_places.h"
#include "techniques/chains/chains.h"
#include "techniques/chains/growth.h"

namespace qelvani::chains {
namespace {

using enum EndTest;

constexpr std::array kLevels = {
    Level{.returns = Return::kNever, .tests = {kCrossedDigitsInColumn, kLoop}},
    Level{.returns = Return::kNever, .tests = {kCrossedDigits, kLoop}},
    Level{.returns = Return::kNever, .tests = {kCrossedDigitsInColumn, kLoop}},
};

constexpr std::string_view kEnglishSuffix = "(DN Loop 2)";

// The chain grows from the burr, and closes at a digit in one cell of the pair.
struct SubsetStart : ChainStart {
  SubsetStart(const BurredPlaces& burred, const ChainEnd& inPair) : places(burred) {
    endA = inPair;
    endB = places.atBurr();
    cells = places.cells();
    names = {"隐性毛刺数组 1 ", "Burred Hidden Subset 1"};
    crossing = Crossing::kStartCellOnly;
    subsetDigits = {endA.digit, places.digit};
  }

  void showPair(Recorder& found) const {
    places.showPlaces(found);
    found.highlightCandidates(places.pair(), endA.digit);
    places.linkPlaces(found);
  }

  BurredPlaces places;
};

struct HiddenPair : SubsetStart {
  using SubsetStart::SubsetStart;

  void show(const Chain&, Recorder& found) const override { showPair(found); }

  NamesView strikeLoop(const Board&, const Chain& chain, Closure, Recorder& found) const override {
    if (endsSeeEachOther(chain)) found.keepOnly(subsetDigits, places.pair() - endA.cell, chain);
    return {"-重叠(p227) ", kEnglishSuffix};
  }
};

// Each cell of the pair has a conjugate pair of its own digit with a third cell of the line.
struct HiddenTriple : SubsetStart {
  HiddenTriple(const BurredPlaces& burred, const ChainEnd& inPair, Cell thirdCell,
               const std::array<Candidate, 2>& tiesToThird)
      : SubsetStart(burred, inPair), third(thirdCell), ties(tiesToThird) {
    cells = {places.outer, places.middle, third, places.burr};
    crossing = Crossing::kNever;
    subsetDigits = {places.digit, ties[0].digit, ties[1].digit};
  }

  void show(const Chain&, Recorder& found) const override {
    showPair(found);
    found.mark(third, CellCode::kSecondSet);
    for (const auto& [cell, digit] : ties) {
      found.highlight({cell, third}, digit);
      found.link(cell, third, digit);
    }
  }

  NamesView strikeLoop(const Board&, const Chain& chain, Closure, Recorder& found) const override {
    if (endsSeeEachOther(chain)) {
      found.keepOnly(subsetDigits, (places.pair() - endA.cell) | third, chain);
    }
    return {"-间接链(p228) ", kEnglishSuffix};
  }

  Cell third;
  std::array<Candidate, 2> ties;
};

class OverlapSearch {
 public:
  OverlapSearch(const Board& board, Recorder& found)
      : board_(board), found_(found), links_(StaticLinks::grouped(board)) {}

  void trySecondDigit(const BurredPlaces& places, Digit digit) {
    const CellSet second = board_.places(digit, places.line);
    if (second.size() != 2 || !second.intersects(places.pair()) || second.contains(places.burr)) {
      return;
    }
    const HouseKind crossKind = Orientation::along(places.line).crossKind();
    if (second == places.pair()) {
      for (Cell cell : {places.outer, places.middle}) {
        grow(HiddenPair(places, {cell, digit, boxOr(crossKind)}));
      }
      return;
    }
    const Cell third = (second - places.pair()).first();
    const Cell without = (places.pair() - second).first();
    const std::optional<Digit> thirdDigit = kDigits.firstWhere([&](Digit other) {
      return board_.places(other, places.line) == CellSet{without, third};
    });
    if (!thirdDigit) return;
    const std::array ties = {Candidate{(second - third).first(), digit},
                             Candidate{without, *thirdDigit}};
    for (const Candidate& tie : ties) {
      grow(HiddenTriple(places, {tie.cell, tie.digit, reachThrough(crossKind)}, third, ties));
    }
  }

 private:
  void grow(const SubsetStart& start) {
    Chain chain(start);
    forEachExtension(links_, start.endB, chain.cells(), {}, [&](const Step& step) {
      chain.push(step);
      tryNakedPairs(start, chain);
      search_.testEnd(chain, kLevels.front());
      search_.grow(chain, Levels(kLevels).subspan(1));
      chain.pop();
      return !found_.full();
    });
  }

  // The naked pair must lie in the sight of the start cell, even where the other cell of the pair
  // is the one that loses: so in a hidden triple it can only be the start cell, which lacks the
  // third digit.
  void tryNakedPairs(const SubsetStart& start, const Chain& chain) {
    const Board& snapshot = links_.board();
    const ChainEnd& end = chain.end;
    const CellSet trivalues = snapshot.trivalueCells() & snapshot.places(end.digit) & end.sight;
    for (Cell trivalue : trivalues - chain.cells()) {
      const DigitSet pair = snapshot.candidates(trivalue) - end.digit;
      if (pair.intersects({start.endA.digit, start.endB.digit})) continue;
      const CellSet partners =
          (snapshot.cellsWithExactly(pair) & sightOf(trivalue, Reach::kRowOrColumn)) -
          chain.cells();
      if (partners.empty() || !start.endA.sight.contains(partners.first())) continue;
      const CellSet victims = start.places.pair() & snapshot.cellsWithAny(pair) &
                              sharedLine({trivalue, partners.first()})->cells();
      if (victims.any() && !found_.full()) {
        recordNakedPair(start, chain, trivalue, partners.first(), victims.first());
      }
    }
  }

  void recordNakedPair(const SubsetStart& start, const Chain& chain, Cell trivalue, Cell partner,
                       Cell victim) {
    const DigitSet pair = links_.board().candidates(partner);
    CellList cause(chain);
    cause.append({trivalue, partner});
    if (!found_.strike(pair, victim, cause)) return;
    start.showPair(found_);
    showStep(chain.steps().front(), found_);
    found_.highlight(trivalue, chain.end.digit);
    found_.highlight({trivalue, partner}, pair);
    found_.link(chain.end.cell, trivalue, chain.end.digit);
    found_.link(trivalue, partner, pair.first());
    commitWithSuffix(start.names, {"-重叠(p226-2)", kEnglishSuffix}, found_);
  }

  const Board& board_;
  Recorder& found_;
  StaticLinks links_;
  ChainSearch search_{links_, board_, found_};
};

}  // namespace

void findBurredHiddenOverlaps(const Board& board, Recorder& found) {
  OverlapSearch search(board, found);
  forEachBurredPlaces(board, [&](const BurredPlaces& places) {
    for (Digit digit : kDigits - places.digit) search.trySecondDigit(places, digit);
  });
}

}  // namespace qelvani::chains
