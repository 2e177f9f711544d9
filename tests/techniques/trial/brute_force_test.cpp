/*
 * Checks the modules that reveal digits by guessing, 程序096, 程序097 and 程序108, mostly on whole
 * boards. Digits found by a search wait in SolveMemory and later calls hand them out one at a
 * time, so the order of calls matters and a Calls object carries both board and memory from one
 * call to the next. Other tests start from stale memory, mix the modules, let the search fail, or
 * drive searchNested() directly with a made-up plan.
 */
#include <gtest/gtest.h>

#include "common/solver.h"
#include "support/boards.h"
#include "techniques/registry.h"
#include "techniques/trial/nested_trials.h"

namespace qelvani::test {
namespace {

constexpr std::string_view kNeedsSixLevels =
    "020084071006000802080070000000850160090001308000000020200008006059307204000900000";
constexpr std::string_view kHasATemplatePair =
    "200000070108729000700040802032900010051000000987004020326498050579300284814070369";

// A board and its memory, called module by module.
struct Calls {
  Board board;
  SolveMemory memory;

  Finding run(std::string_view module, Arguments arguments = {}) {
    return findModule(module)->run(board, arguments, memory);
  }

  // The digit that the call reveals, and its name if it has one. No singles are placed after it.
  std::string reveal(std::string_view module, Arguments arguments = {}) {
    const Finding finding = run(module, arguments);
    if (finding.empty()) return "";
    const Strike& strike = finding.parts[0].leadingStrike();
    // A revealed digit is blamed on its own cell alone. The board must already agree with what the
    // part marks there, which shows that the call changed the board as well as reporting a find.
    EXPECT_EQ(strike.cause, CellList{strike.cell});
    EXPECT_EQ(board.candidates(strike.cell), finding.parts[0].marks[strike.cell].digits);
    return pattern(finding.parts[0]) + finding.headline().chinese;
  }
};

// Only the first reply carries a name. The test itself places 4 in r6c7 between two calls, and the
// next call must still go on, with 9 in r4c6. 程序096 and 程序097 draw on the same memory, which has
// to be empty once the last digit is out.
TEST(BruteForce, RevealsTheDeepestChoiceFirstWhicheverRowIsCalled) {
  Calls calls{boardOf(kNeedsSixLevels)};
  EXPECT_EQ(calls.reveal("程序096"), "888暴力致命结构 1-C (101)");
  EXPECT_EQ(calls.reveal("程序097", {1}), "856");
  calls.board.place(Cell::fromId(67), Digit(4));
  EXPECT_EQ(calls.reveal("程序097", {2}), "469");
  EXPECT_EQ(calls.reveal("程序096"), "146");
  EXPECT_EQ(calls.reveal("程序096"), "133");
  EXPECT_EQ(calls.memory, SolveMemory());
}

// The probe calls everything solved, so a level can settle on the first cell that takes its digit.
// On this board 5 has no place at all, so the second level contributes nothing and the line holds
// just the 1 in r1c1.
TEST(BruteForce, RevealsNothingForALevelThatFoundItsDigitNowhere) {
  const trial::SearchPlan plan = {
      .depth = 2,
      .collect =
          [](const Board&, int, int) {
            return trial::ChoicePoints{{Digit(1), House::row(1), {Cell::at(1, 1), Cell::at(1, 2)}},
                                       {Digit(5), House::row(2), {Cell::at(2, 1), Cell::at(2, 2)}}};
          },
      .probe = [](const trial::TrialBoard&) { return trial::ProbeResult{.solved = true}; },
      .firstLevelToFinish = 1,
      .revealsForcedDigits = true,
  };
  const auto line = trial::searchNested(boardOf("5@-/-/-/-/-/-/-/-/-"), plan);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->placements, (PlacementStack{{Cell::at(1, 1), Digit(1)}}));
}

// The pair covers 5 and 6. Revealed are the 5s of rows 1 to 4 and 6 and the 6s of rows 1 to 6.
// Left open are the 5 of row 9 and the 6 of row 8, the last cell of each template.
TEST(TemplateBruteForce, RevealsBothTemplatesButForTheirLastCells) {
  Calls calls{boardOf(kHasATemplatePair)};
  EXPECT_EQ(calls.reveal("程序108"), "155暴力技巧 (p562) ");
  for (const char* next : {"166", "276", "326", "496", "516", "646", "295", "335", "465", "675"}) {
    EXPECT_EQ(calls.reveal("程序108"), next);
  }
  EXPECT_EQ(calls.memory, SolveMemory());
}

TEST(BruteForce, SearchesAgainWhenAStoredDigitIsGone) {
  // Cell 12 of this board has no 1.
  const PlacementStack stale = {{Cell::fromId(13), Digit(3)}, {Cell::fromId(12), Digit(1)}};
  for (const char* module : {"程序096", "程序108"}) {
    Calls fresh{boardOf(kHasATemplatePair)};
    // The board is copied before either call, because reveal() changes the board it runs on.
    Calls misled{fresh.board, {.nestedTrials = stale, .templatePair = stale}};
    EXPECT_EQ(misled.reveal(module), fresh.reveal(module)) << module;
    EXPECT_TRUE(misled.board.deadCells().empty()) << module;
  }
}

TEST(BruteForce, BothKindsCalledInTurnKeepToTheSolution) {
  for (std::string_view puzzle : {kNeedsSixLevels, kHasATemplatePair}) {
    Calls calls{boardOf(puzzle)};
    const std::optional<Grid> solution = tools::onlySolution(calls.board);
    // Singles placed between calls may fill cells whose digits are still stored. The limit on
    // turns ends the loop even when no call makes progress.
    for (int turn = 0; turn < Cell::kCount && calls.board.emptyCells().any(); ++turn) {
      calls.run(turn % 2 == 0 ? "程序108" : "程序096");
      calls.board = afterSingles(calls.board);
    }
    EXPECT_EQ(calls.board.values(), solution) << puzzle;
  }
}

TEST(BruteForce, AFailedSearchChangesNothing) {
  const Board beyondReach =
      boardOf(".8...7..1..9.4.......21.....5....7.33..........21...9...6.2..4.......3.......58.7");
  for (const Board& board : {beyondReach, Board()}) {
    Calls calls{board};
    EXPECT_EQ(calls.reveal("程序096"), "");
    EXPECT_EQ(calls.reveal("程序097", {1}), "");
    EXPECT_EQ(calls.reveal("程序097", {2}), "");
    EXPECT_EQ(calls.reveal("程序108"), "");
    // Comparing the whole board and memory would expose a trial digit left in place or a
    // half-built stack.
    EXPECT_EQ(calls.board, board);
    EXPECT_EQ(calls.memory, SolveMemory());
  }
}

}  // namespace
}  // namespace qelvani::test
