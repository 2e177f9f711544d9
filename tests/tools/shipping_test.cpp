#include "shipping/shipping.h"

#include <gtest/gtest.h>

#include <set>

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
      list.startPuzzle();
      teachToEnd(solve, list);
      EXPECT_TRUE(std::ranges::any_of(list.rows(), [&](const TechniqueRow& row) {
        return row.isUsed() && row.name == entry.technique && row.page == entry.page;
      })) << entry.technique;
    }
  }
}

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
