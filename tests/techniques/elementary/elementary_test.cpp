#include <gtest/gtest.h>

#include "support/boards.h"
#include "support/firing.h"

namespace qelvani::test {
namespace {

TEST(Elementary, EveryVariantFires) { expectEveryVariantFires("elementary"); }

TEST(LockedCandidates, ClearsTheRestOfTheLineAndBlamesThePlaces) {
  const Finding finding = run(
      "程序14",
      boardOf("5@1267/456789/456789/123456789/123456789/123456789/123456789/123456789/123456789"));
  ASSERT_EQ(finding.parts.size(), 1);
  EXPECT_EQ(struck(finding), "165 175");
  EXPECT_EQ(ids(finding.parts[0].leadingStrike().cause), "11 12");
  EXPECT_EQ(finding.headline().chinese, "宫双连数摒除行同数。(p35) ");
}

}  // namespace
}  // namespace qelvani::test
