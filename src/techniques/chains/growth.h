#pragma once

#include <span>

#include "techniques/chains/chain.h"

namespace qelvani::chains {

// How a level judges the entry of a house link. See EntryFit.
enum class Fit : std::uint8_t {
  kStrict,
  kFirstStep,
  kPlain,            // Strict, and a node of full reach is entered only from an end of full reach.
  kPlainByFirstEnd,  // The same, but it is the end of the first level that must have full reach.
};

// Which steps back into the start cell close the chain, if its start allows any. Such a chain grows
// no further. Except for kOnAnotherDigit, end A must be a single cell.
enum class Return : std::uint8_t {
  kNever,
  kAlways,
  kBySwitch,
  kBySwitchOrAtFullReach,
  kOnAnotherDigit,  // And at full reach.
};

// A closure that a new end is offered to, if its digit and cell suit it.
enum class EndTest : std::uint8_t {
  kCrossedDigits,
  kCrossedDigitsFromWideStart,  // Only if end A reaches through more than one house.
  kCrossedDigitsInColumn,       // Only in the column of end A.
  kLoop,
  kCommonDigit,
};

// The rules for one step of a chain. A search has a list of these, as long as its longest chain.
struct Level {
  Ways ways;
  Fit fit = Fit::kStrict;
  Return returns = Return::kAlways;
  InlineVector<EndTest, 3> tests = {EndTest::kCrossedDigits, EndTest::kLoop, EndTest::kCommonDigit};
  int partLimit = Finding::kMaxParts;  // The level does no more once this many parts stand.
};

using Levels = std::span<const Level>;

// The levels that the searches over the grouped links have in common: the first from a strong link,
// the first from a start that ends in a set of cells, the first from a pattern with a digit of its
// own at each end, and every later one.
inline constexpr Level kLevelAfterLink{.ways = {.switchesIntoBentLinks = false},
                                       .fit = Fit::kFirstStep};
inline constexpr Level kLevelAfterSet{.ways = {.switches = false}, .fit = Fit::kFirstStep};
inline constexpr Level kLevelAfterPattern{.returns = Return::kBySwitch};
inline constexpr Level kDeeperLevel{
    .tests = {EndTest::kCrossedDigitsFromWideStart, EndTest::kLoop, EndTest::kCommonDigit}};

// The levels grown from a pattern with a digit at each end: the first, and up to four deeper ones.
inline Levels levelsAfterPattern(int deeperLevels) {
  static constexpr std::array kLevels = {kLevelAfterPattern, kDeeperLevel, kDeeperLevel,
                                         kDeeperLevel, kDeeperLevel};
  return Levels(kLevels).first(1 + std::clamp(deeperLevels, 0, 4));
}

// The level of the chains over conjugate pairs, at whatever depth.
inline constexpr Level kPlainLevel{.fit = Fit::kPlain, .returns = Return::kBySwitchOrAtFullReach};

// Grows chains depth first and closes them at every new end, until the recorder is full. Chains
// follow the links as they were at the start; only strikes go by the live board.
class ChainSearch {
 public:
  ChainSearch(const StaticLinks& links, const Board& board, Recorder& found)
      : links_(links), board_(board), found_(found) {}

  // Grows from end B.
  void grow(const ChainStart& start, Levels levels);
  // Grows from the chain's present end.
  void grow(Chain& chain, Levels levels);
  // Moves end A on by one step, in every way, and for each grows from end B.
  void growBothSides(const ChainStart& start, Levels levels);
  // Moves end A on by a house link to a single cell first, and then grows both sides.
  void growBothSidesFurther(const ChainStart& start, Levels levels);

  // Offers the chain's present end to the level's closures.
  void testEnd(const Chain& chain, const Level& level);

 private:
  bool isDone(const Level& level) const {
    return found_.full() || found_.partCount() >= level.partLimit;
  }
  void growBothSides(Chain& chain, const ChainEnd& from, const Level& atEndB, Levels levels);

  const StaticLinks& links_;
  const Board& board_;
  Recorder& found_;
};

}  // namespace qelvani::chains
