/*
 * Checks the puzzle banks and tables that are shipped: puzzles are unique and sound, examples need
 * the technique they name, exercises grow harder from bank to bank, and a repeated install keeps
 * what the user has. The shipped entries are solved again with the shipped list here, so a change
 * to either can break these tests.
 */
#include "shipping/shipping.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <set>

#include "board/text.h"
#include "common/shipped_list.h"
#include "common/solver.h"
#include "common/whole_solve.h"
#include "support/data_folder.h"

namespace qelvani::test {
namespace {

using namespace tools;

TEST(Shipping, EveryPuzzleIsDifferentAndHasOneSolution) {
  std::set<std::string> seen;
  for (const Bank& bank : kBanks) {
    for (const BankEntry& entry : shippedEntries(bank)) {
      // One set serves all banks, so a puzzle repeated in another bank also fails.
      EXPECT_TRUE(seen.insert(toText(entry.givens)).second) << toText(entry.givens);
      EXPECT_TRUE(onlySolution(Board(entry.givens))) << toText(entry.givens);
    }
  }
}

TEST(Shipping, EveryExampleNeedsTheTechniqueThatItNames) {
  TechniqueList list = shippedList();
  for (const Bank& bank : {kBanks[1], kBanks[2]}) {
    for (const BankEntry& entry : shippedEntries(bank)) {
      Solve solve(entry.givens);
      // The same list serves every puzzle, and isUsed() is read after each solve, so each puzzle
      // has to start afresh.
      list.startPuzzle();
      teachToEnd(solve, list);
      EXPECT_TRUE(std::ranges::any_of(list.rows(), [&](const TechniqueRow& row) {
        return row.isUsed() && row.name == entry.technique && row.page == entry.page;
      })) << entry.technique;
    }
  }
}

// How late in the list, on average, a bank's puzzles need their last technique: the mean order of
// the row that their tables name as the highest.
double meanLastOrder(const Bank& bank, const TechniqueList& list) {
  const Collection taught = teachAll(bank, shippedEntries(bank), list);
  double sum = 0;
  for (const PuzzleRecord& puzzle : taught.puzzles) {
    EXPECT_EQ(puzzle.solved, 1) << toText(puzzle.givens);
    const auto row = std::ranges::find_if(list.rows(), [&](const TechniqueRow& each) {
      // Names are trimmed on the list's side before they are compared with the name in the table.
      // An unknown name fails the test but adds nothing to the sum, so the iterator is never read
      // at the end.
      return trimmed(each.name) == puzzle.highestTechnique;
    });
    EXPECT_TRUE(row != list.rows().end()) << puzzle.highestTechnique;
    if (row != list.rows().end()) sum += row->order;
  }
  return sum / std::ssize(taught.puzzles);
}

TEST(Shipping, ExercisesGetHarderWithTheBanksNumberAndTheTestBankIsAsHardAsTheLast) {
  const TechniqueList list = shippedList();
  std::vector<double> exercises;
  for (std::size_t bank = kFirstExerciseBank; bank < kBanks.size(); ++bank) {
    exercises.push_back(meanLastOrder(kBanks[bank], list));
  }
  // The test bank stands directly before the first exercise bank.
  const double testBank = meanLastOrder(kBanks[kFirstExerciseBank - 1], list);
  const std::string shown =
      fmt::format("exercises {:.1f}; test bank {:.1f}", fmt::join(exercises, " "), testBank);
  // Finds the first neighbours that do not rise. Reaching the end means a strict increase, so two
  // banks with equal means fail too.
  EXPECT_TRUE(std::ranges::adjacent_find(exercises, std::greater_equal()) == exercises.end())
      << shown;
  EXPECT_GE(testBank, exercises.back()) << shown;
}

// Three tables are deleted and 表4 is left in place. The install is handed an empty list, so
// overwriting 表4 would change its bytes. The player's bank must come out with its four puzzles and
// no solves, and the working collection must be empty.
TEST(Shipping, InstallingAgainAddsOnlyWhatIsMissingAndCannotCostTheUserABank) {
  const DataFolder data;
  const std::string usersList = data.bytesOf("表4");
  for (const char* table : {"表21", "表22", "表401"}) remove(data.fileOf(table));
  installTables(data.path(), listOf({}), [](const Bank& bank) { return teachAll(bank, {{}}, {}); });
  EXPECT_EQ(data.bytesOf("表4"), usersList);
  EXPECT_EQ(data.stored(kPlayerBank).puzzles.size(), 4);
  EXPECT_TRUE(data.stored(kPlayerBank).solves.empty());
  EXPECT_EQ(data.working(), Collection());
}

}  // namespace
}  // namespace qelvani::test
