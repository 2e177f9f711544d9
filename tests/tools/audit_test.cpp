/*
 * Tests the checker that runs techniques over positions and reports strikes that contradict the
 * solution, and the solver it is used with. Deliberately broken modules must be caught first; only
 * then does an empty report on the shipped list, over generated puzzles, mean something.
 */
#include <gtest/gtest.h>

#include "audit/check.h"
#include "common/generator.h"
#include "common/shipped_list.h"
#include "common/solver.h"
#include "support/data_folder.h"

namespace qelvani::test {
namespace {

using namespace tools;

CheckReport checkOnHardPuzzle(void (*find)(const Board&, Recorder&),
                              const std::string& line = kHard) {
  const Module module("程序0", find);
  return check({parsePosition(line)}, listOf({}), {{&module}}, {});
}

// Strikes every digit from the first empty cell, so the solution digit is bound to be among them.
void guess(const Board& board, Recorder& found) {
  const Cell cell = board.emptyCells().first();
  found.strike(kDigits, cell, CellSet(cell));
  found.commit();
}

// The position in a fault is parsed and checked again, and must give the same fault, so a reported
// line can be used by itself.
TEST(Audit, CatchesAWrongStrikeAndGivesALineThatReproducesIt) {
  const CheckReport report = checkOnHardPuzzle(guess);
  ASSERT_EQ(report.faults.size(), 1);
  EXPECT_TRUE(report.faults[0].description.starts_with("程序0 struck the solution digit 11"));
  EXPECT_EQ(checkOnHardPuzzle(guess, report.faults[0].position).faults.at(0).description,
            report.faults[0].description);
}

TEST(Audit, CatchesAStrikeThatNoFindShows) {
  const auto forgetful = [](const Board& board, Recorder& found) {
    // The strike is recorded but never committed, so the board changes while no find accounts for
    // it.
    found.strike(kDigits, board.emptyCells().last(), CellSet());
  };
  EXPECT_EQ(checkOnHardPuzzle(forgetful).faults.at(0).description,
            "程序0 changed the board without a find");
}

// A limit of 2 is enough to tell one solution from several. Removing the first given opens a
// second solution, while two 1s in row 1 allow none.
TEST(Solver, TellsOneSolutionFromNoneAndSeveral) {
  const std::string easy = kEasy;
  EXPECT_EQ(onlySolution(Board(gridFromText(easy))), gridFromText(kEasySolution));
  EXPECT_EQ(solutions(Board(gridFromText("0" + easy.substr(1))), 2).size(), 2);
  EXPECT_TRUE(solutions(Board(gridFromText("53" + easy.substr(2))), 2).empty());
  EXPECT_TRUE(solutions(Board(gridFromText("11")), 2).empty());
}

TEST(Audit, FindsNoFaultInTheShippedListOnGeneratedPuzzles) {
  std::vector<Position> positions;
  // The fixed seed makes a failure repeatable. The first 20 puzzles get 30 climbing steps guided
  // by resistance, the others none.
  Random random(2026);
  for (int i = 0; i < 300; ++i) {
    const Grid puzzle = climb(randomPuzzle(random), i < 20 ? 30 : 0, random, resistance);
    ASSERT_TRUE(onlySolution(Board(puzzle)));
    positions.push_back({.givens = puzzle});
  }
  const TechniqueList list = shippedList();
  for (const Fault& fault : check(positions, list, probesFor(list, {}), {.shuffles = 1}).faults) {
    ADD_FAILURE() << fault.description << "\n" << fault.position;
  }
}

}  // namespace
}  // namespace qelvani::test
