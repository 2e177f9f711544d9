// The search for fish on parallel base lines. It lays out each promising set of lines, counts its
// cover lines, and asks only the shapes that have those counts.

#include <algorithm>
#include <span>

#include "techniques/fish/fish.h"
#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

// Walks sets of up to five parallel lines depth first, for one digit and orientation at a time,
// and ends at the first fish that gets reported. search() takes the cover limit from a catalogue
// and runs a LineSearch per digit. There extend() adds lines, pruning by length, band and cover
// count, and askShapes() compares the totals with the catalogue's cases. Hits go through
// matchesOn(), which completes them, to report(), whose true result unwinds the whole search. The
// two entry points differ only in the catalogue they pass.
constexpr int kMostLines = 5;

struct Range {
  int least;
  int most;

  constexpr bool contains(int value) const { return least <= value && value <= most; }
};

// The band of each base line, 1 to 3.
using Bands = InlineVector<int, kMostLines>;

constexpr bool anyBands(const Bands&) { return true; }
constexpr bool fromFirstBand(const Bands& bands) { return bands[0] == 1; }
// Reads the third and fourth band, so only cases for four lines may use it; 1, 1, 3, 3 passes and
// 1, 2, 2, 3 does not.
constexpr bool paired(const Bands& bands) { return bands[0] == bands[1] && bands[2] == bands[3]; }
template <int... kBands>
constexpr bool inBands(const Bands& bands) {
  // The whole list must match, its length included, so kBands needs one number per base line, in
  // the rising order in which extend() adds them.
  return bands == Bands{kBands...};
}

// When to ask a shape. A thin cover line holds a single base cell.
struct Case {
  int covers;
  Range thinCovers;
  LineShape* shape;
  bool (*fits)(const Bands&) = anyBands;
};

// The cases for each number of base lines, smaller fish first.
using Catalogue = std::array<std::span<const Case>, kMostLines + 1>;

constexpr Case kSwordfish[] = {
    {3, {0, 0}, basicFish, inBands<1, 2, 3>},
    {4, {1, 1}, finnedSwordfish},
    {4, {2, 2}, siameseSwordfish},
};
constexpr Case kJellyfish[] = {
    {4, {0, 0}, basicFish},
    {5, {1, 1}, finnedJellyfish},
    {5, {1, 1}, sashimiJellyfish},
    {5, {2, 2}, siameseJellyfish},
    {5, {0, 0}, doublyFinnedSiameseJellyfish, paired},
};
// The entry for five lines stays empty, which makes mayGrow() stop at four.
constexpr Catalogue kBasicAndFinned = {{{}, {}, {}, kSwordfish, kJellyfish}};

// Cases are filed by base lines, not base sets, since a shape may add sets of its own: mutantFish
// puts one cross line beside two lines and so has three.
constexpr Case kOnTwoLines[] = {
    // Three base sets.
    {3, {0, 2}, frankenFish},
    {3, {1, 1}, innerFinnedFrankenFish},
    {3, {0, 2}, mutantFish},
    {4, {1, 2}, finnedFrankenSwordfish},
    {4, {2, 2}, innerFinnedMutantSwordfish},
    // Four.
    {4, {0, 2}, twoBoxFrankenJellyfish},
    {4, {3, 3}, innerFinnedCannibal},
    {3, {2, 2}, twoCrossMutantJellyfish},
    {3, {0, 0}, finnedTwoCrossJellyfish},
};
constexpr Case kOnThreeLines[] = {
    {5, {3, 3}, unsaturatedFrankenJellyfish},
    {5, {0, 2}, transposedFrankenFish},
    // Four base sets.
    {4, {3, 3}, finnedFrankenJellyfish, inBands<1, 2, 3>},
    {4, {0, 2}, frankenFish},
    {4, {0, 0}, innerFinnedFrankenFish},
    {4, {0, 2}, mutantFish},
    {7, {3, 3}, boxCoveredFinnedFish},
    {5, {1, 3}, twoFinMutantJellyfish, inBands<1, 2, 3>},
    // Five and more.
    {5, {2, 2}, innerFinnedTwoBoxSquirmbag, inBands<1, 2, 3>},
    {5, {2, 2}, crossAndBoxSquirmbag, inBands<1, 2, 3>},
    {5, {2, 2}, bridgedSquirmbag, inBands<1, 2, 3>},
    {5, {2, 2}, mixedFinSquirmbag, inBands<1, 2, 3>},
    {5, {3, 3}, mutantLeviathan, inBands<1, 2, 3>},
    {5, {3, 3}, bridgedMixedFinSquirmbag, inBands<1, 2, 3>},
    {4, {1, 1}, twoCrossSquirmbag, inBands<1, 2, 3>},
    {4, {1, 1}, mutantWhale, inBands<1, 2, 3>},
    {7, {2, 2}, twoBoxStarfish},
};
constexpr Case kOnFourLines[] = {
    {5, {1, 1}, cannibalJellyfish, fromFirstBand},
    {5, {0, 0}, fourBoxJellyfish, paired},
    {6, {0, 2}, transposedFrankenFish},
    {6, {1, 1}, ringJellyfish, paired},
    // Five base sets.
    {6, {2, 2}, finnedFrankenStarfish},
    {6, {2, 2}, oneCrossSquirmbag},
    {7, {0, 0}, crossedStarfish, paired},
    {7, {0, 0}, crossedSiameseStarfish, paired},
    {7, {0, 0}, finnedCrossStarfish, paired},
    {8, {4, 4}, eightCoverStarfish, inBands<1, 2, 2, 3>},
};
constexpr Case kOnFiveLines[] = {
    {7, {1, 1}, boxCoveredFinnedStarfish},
    {7, {1, 1}, fiveLineRingStarfish, inBands<1, 1, 2, 3, 3>},
    {7, {2, 2}, cannibalStarfish},
    {7, {2, 2}, fiveLineSiameseStarfish, inBands<1, 2, 2, 2, 3>},
};
constexpr Catalogue kComplex = {{{}, {}, kOnTwoLines, kOnThreeLines, kOnFourLines, kOnFiveLines}};

// What the first to the fifth base line must be like.
constexpr std::array<Range, kMostLines> kLengths = {{{2, 6}, {2, 6}, {2, 6}, {2, 5}, {2, 4}}};
// With lines taken in order, asking for band 2 or 3 at the third line rules out three lines in
// band 1.
constexpr std::array<Range, kMostLines> kBands = {{{1, 2}, {1, 3}, {2, 3}, {2, 3}, {3, 3}}};

class LineSearch {
 public:
  LineSearch(const DigitView& view, const Catalogue& catalogue, int mostCovers, Recorder& found)
      : view_(view), catalogue_(catalogue), mostCovers_(mostCovers), found_(found) {
    for (House line : view.orientation().lines()) {
      crossed_[line] = housesMeeting(view.orientation().crossKind(), view.places(line.cells()));
      // Every range in kLengths starts at 2, so a line with fewer crossings could not be chosen
      // anyway.
      if (crossed_[line].size() >= 2) usable_ |= line;
    }
  }

  bool run() const { return extend({}, usable_); }

 private:
  struct Choice {
    HouseSet lines;
    Bands bands;
    HouseSet covers;
    HouseSet thickCovers;

    bool inOneBand() const { return bands.front() == bands.back(); }
  };

  // A set of lines is tried before any that extends it.
  bool extend(const Choice& chosen, HouseSet rest) const {
    const int taken = chosen.bands.size();
    for (House line : rest) {
      const HouseSet crossed = crossed_[line];
      const int band = chuteOfLine(line);
      // At most four lines are taken here, since mayGrow() refuses a set of five, so both tables
      // are read within bounds.
      if (!kLengths[taken].contains(crossed.size()) || !kBands[taken].contains(band)) continue;
      // Covers only grow as lines are added, so a set over the limit can be dropped with
      // everything that extends it.
      if ((chosen.covers | crossed).size() > mostCovers_) continue;

      // A cover line met for a second time turns thick. Lines crossed at {1, 4} and {1, 7} give
      // covers {1, 4, 7} with 1 thick, hence two thin ones.
      Choice next = {chosen.lines | line, chosen.bands, chosen.covers | crossed,
                     chosen.thickCovers | (chosen.covers & crossed)};
      next.bands.push_back(band);
      if (!next.inOneBand() && askShapes(next)) return true;
      if (mayGrow(next) && extend(next, rest.after(line))) return true;
    }
    return false;
  }

  bool mayGrow(const Choice& chosen) const {
    switch (chosen.bands.size()) {
      case 3:
        return !chosen.inOneBand();
      case 4:
        // Bands 1, 1, 2, 3 may take a fifth line, while 1, 1, 3, 3 stops at four although kBands
        // would allow one more.
        return !catalogue_[kMostLines].empty() && chosen.bands[2] == 2;
      default:
        return chosen.bands.size() < kMostLines;
    }
  }

  bool askShapes(const Choice& chosen) const {
    const int covers = chosen.covers.size();
    const int thinCovers = covers - chosen.thickCovers.size();
    std::optional<BaseLines> base;
    for (const Case& asked : catalogue_[chosen.bands.size()]) {
      if (asked.covers != covers || !asked.thinCovers.contains(thinCovers)) continue;
      if (!asked.fits(chosen.bands)) continue;
      // Built when a first case fits and then shared by later ones, so a set of lines that fits no
      // case costs only the counts.
      if (!base) base.emplace(view_, chosen.lines);
      for (const Match& match : matchesOn(*base, *asked.shape)) {
        if (report(view_, match, found_)) return true;
      }
    }
    return false;
  }

  const DigitView& view_;
  const Catalogue& catalogue_;
  int mostCovers_;
  Recorder& found_;
  PerHouse<HouseSet> crossed_;  // The cross lines of each line's places.
  HouseSet usable_;
};

void search(const Board& board, const Catalogue& catalogue, Recorder& found) {
  // Comes to 5 for kBasicAndFinned and 8 for kComplex; a new case with more covers raises the
  // limit by itself.
  int mostCovers = 0;
  for (std::span<const Case> cases : catalogue) {
    for (const Case& asked : cases) mostCovers = std::max(mostCovers, asked.covers);
  }
  for (Orientation orientation : kOrientations) {
    for (Digit digit : kDigits) {
      const DigitView view(board, digit, orientation);
      if (LineSearch(view, catalogue, mostCovers, found).run()) return;
    }
  }
}

}  // namespace

Matches matchesOn(const BaseLines& base, LineShape& shape) {
  Matches matches;
  shape(base, matches);
  for (Match& match : matches) {
    // report() proves targets against baseSets, so the base lines must join the sets that the
    // shape added.
    match.baseSets.append(base);
    if (!match.cause) match.cause = base.cells();
  }
  return matches;
}

void findBasicAndFinnedFish(const Board& board, Recorder& found) {
  search(board, kBasicAndFinned, found);
}

void findComplexFish(const Board& board, Recorder& found) { search(board, kComplex, found); }

}  // namespace qelvani::fish
