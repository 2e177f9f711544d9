/*
 * Checks guesses that are followed through by placing singles: which single comes next, when a
 * trial is refuted, and what 程序094 and 程序095 report from it. The template tests, for 程序099, work
 * from the ways to place one digit in the whole grid instead. Most findings are flattened by
 * shown() to one string per part and compared as text, where three figures mean row, column and
 * digit, and two mean row and column.
 */
#include <gtest/gtest.h>

#include "support/boards.h"
#include "support/firing.h"
#include "techniques/trial/digit_templates.h"
#include "techniques/trial/trial_board.h"

namespace qelvani::test {
namespace {

using trial::Outcome;
using trial::TrialBoard;

// Each part as "struck | cause | pattern".
std::vector<std::string> shown(const Finding& finding) {
  std::vector<std::string> parts;
  for (const Part& part : finding.parts) {
    parts.push_back(struck(part) + " | " + ids(part.leadingStrike().cause) + " | " + pattern(part));
  }
  return parts;
}

TEST(Trial, EveryVariantFires) { expectEveryVariantFires("trial"); }

// The board holds four singles whose order tells the rules apart. The naked 4 in r9c9 comes first.
// The 7 of box 1 precedes both row singles although its digit is the highest, so the kind of house
// outranks the digit. Between the rows, 2 in row 8 precedes 3 in row 1, so the digit outranks the
// number of the house.
TEST(TrialBoard, TakesNakedSinglesThenKindsOfHouseThenDigits) {
  Board start = boardOf("r9c9{4}");
  start.strike(Digit(7), House::box(1).cells() - Cell::fromId(11));
  start.strike(Digit(3), House::row(1).cells() - Cell::fromId(15));
  start.strike(Digit(2), House::row(8).cells() - Cell::fromId(84));
  TrialBoard board(start);
  EXPECT_EQ(board.placeNextSingle(), (Single{Cell::fromId(99), Digit(4)}));
  EXPECT_EQ(board.placeNextSingle(), (Single{Cell::fromId(11), Digit(7), House::box(1)}));
  EXPECT_EQ(board.placeNextSingle(), (Single{Cell::fromId(84), Digit(2), House::row(8)}));
  EXPECT_EQ(board.placeNextSingle(), (Single{Cell::fromId(15), Digit(3), House::row(1)}));
  EXPECT_EQ(board.placeNextSingle(), std::nullopt);
}

// Placing 5 in r1c1 empties r1c2, and settling stops there: the naked 1 in r9c9 stays unplaced. In
// the second board 5 has no place anywhere, yet every cell keeps other candidates, so the outcome
// is merely undecided.
TEST(TrialBoard, IsRefutedByAnEmptiedCellButNotByADigitWithoutPlace) {
  TrialBoard emptied(boardOf("r1c1{5} r1c2{5} r9c9{1}"));
  EXPECT_EQ(emptied.settle(), Outcome::kRefuted);
  EXPECT_EQ(emptied.board().filledCells(), cells("11"));

  EXPECT_EQ(TrialBoard(boardOf("5@-/-/-/-/-/-/-/-/-")).settle(), Outcome::kUndecided);
}

TEST(DigitTemplates, AreAllTheWaysToPlaceADigit) {
  // Going down the rows, the digit has 9, 6, 3, 6, 4, 2, 3, 2 and 1 columns left, and their
  // product is 46656.
  EXPECT_EQ(trial::allTemplates(kCells).size(), 46656);
}

// Row 1 has two places for 4. Trying r1c2 fails, so 4 is struck there; the pattern shows the other
// place, r1c7, and the candidates 3, 5 and 6 of r2c9, a cell that the trial empties.
TEST(TwoPlaceTrial, ShowsTheCellThatItsLogEmptiesFirst) {
  Board board =
      boardOf("200000070108729000700040802032900010051000000987004020326498050579300284814070369");
  const Finding finding = run("程序094", board);
  EXPECT_EQ(shown(finding), std::vector<std::string>{"124 | 12 17 | 174 293 295 296"});
  ASSERT_TRUE(finding.trial);

  // Replays the log on the real board. Each single must be justified at the moment it is placed:
  // the last place in its house if it names one, otherwise the last candidate of its cell.
  board.place(finding.trial->trial.cell, finding.trial->trial.digit);
  CellSet emptiedFirst;
  for (const Single& single : finding.trial->singles) {
    // Read before each placement, since the trial digit alone may already empty a cell. Later
    // singles can empty more, and those must not replace the first.
    if (emptiedFirst.empty()) emptiedFirst = board.deadCells();
    if (single.house) {
      EXPECT_EQ(board.places(single.digit, *single.house), CellSet(single.cell));
    } else {
      EXPECT_EQ(board.candidates(single.cell), DigitSet(single.digit));
    }
    board.place(single.cell, single.digit);
  }
  EXPECT_EQ(finding.trial->deadCell, emptiedFirst.firstIfAny());
  EXPECT_EQ(board.deadCells(), cells("15 29 57"));
}

// Here 8 in r1c2 fills the grid, so the other candidates of that cell, 1 and 7, are struck. The
// trial digit is not in the log, hence one single fewer than there are empty cells.
TEST(TwoPlaceTrial, PlacesTheDigitThatFillsTheGrid) {
  const Board board =
      boardOf("300200406259614387006300092030006000605702030000030600963571248500028063028063001");
  const Finding finding = run("程序094", board);
  EXPECT_EQ(shown(finding), std::vector<std::string>{"121 127 | 12 15 | 128 158"});
  ASSERT_TRUE(finding.trial);
  EXPECT_EQ(finding.trial->deadCell, std::nullopt);
  EXPECT_EQ(finding.trial->singles.size(), board.emptyCells().size() - 1);
}

// Each cause lists the three places of one digit in a house. The first board stops at its fourth
// refutation. In the second, 3 in r2c3 fills the grid, so that cell loses 4, 6 and 8 and no
// further part follows. In the third, the filling trial has nothing to strike and adds no part.
TEST(ThreePlaceTrials, GoOnUntilFourPartsOrAFilledGrid) {
  const struct {
    const char* ending;
    const char* board;
    std::vector<std::string> parts;
  } cases[] = {
      {"four refutations",
       "408020709000004208002598340000910080000480070800207900280040090941002830503809020",
       {"311 | 31 32 39 | 161 163 166 321 391", "326 | 31 32 39 | 281 285 286 316 396",
        "434 | 43 47 49 | 281 285 286 474 494", "427 | 41 42 43 | 161 163 166 417 437"}},
      {"a filled grid",
       "500002413200010000070000920935100206002030109010200350029400001350021004040068002",
       {"136 | 12 13 14 | 126 146 157 158 159", "129 | 12 14 15 | 149 159 395 398",
        "234 236 238 | 23 24 26 | 233 243 263"}},
      {"a filled grid that leaves nothing to strike",
       "389010002600050090254709310140000905800090143900140800506001000708030600400900000",
       {"144 | 14 16 17 | 164 174 562 565 566 567"}},
  };
  for (const auto& [ending, board, parts] : cases) {
    EXPECT_EQ(shown(run("程序095", boardOf(board))), parts) << ending;
  }
}

// None of the three templates uses r1c4 or r7c6, so both lose their 1. The cause is the union of
// the templates' cells, eleven in all, because the strike depends on every template that is still
// possible.
TEST(PatternOverlay, KeepsItsTemplatesAndBlamesTheirCells) {
  const Finding finding = run(
      "程序099",
      boardOf("820000305195003800300500090459000060231009050700015903500070209900054630610000500"));
  EXPECT_EQ(shown(finding),
            std::vector<std::string>{"141 761 | 16 18 36 37 39 47 49 74 78 84 89 | "});
  EXPECT_EQ(finding.headline().chinese, "5数3图叠加摒除法(p561)");
  ASSERT_TRUE(finding.overlay);
  EXPECT_EQ(finding.overlay->digit, Digit(1));
  EXPECT_EQ(
      finding.overlay->templates,
      (std::vector{cells("16 37 49 78 84"), cells("16 39 47 78 84"), cells("18 36 47 74 89")}));
}

// With 5 placed in r1c1 and r9c9 few enough templates remain to strike r3c4. Without r9c9 there
// are too many. The last board allows a single template, which would strike r3c4 as well, but 5
// has not been placed once.
TEST(PatternOverlay, PassesOverADigitNeverPlacedOrWithTooManyTemplates) {
  // Row 2 has its 5 in box 2, so no template uses r3c4.
  const std::string places =
      " 5@1/456/4789/123456789/123456789/123456789/123456789/123456789/123456789";
  EXPECT_EQ(struck(run("程序099", boardOf("r1c1=5 r9c9=5" + places))), "345");
  EXPECT_EQ(struck(run("程序099", boardOf("r1c1=5" + places))), "");
  EXPECT_EQ(struck(run("程序099", boardOf("5@1/4/47/2/5/8/3/6/9"))), "");
}

}  // namespace
}  // namespace qelvani::test
