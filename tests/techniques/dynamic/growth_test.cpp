/*
 * Checks how branches grow over strong links, on boards where a digit has just the places a test
 * names, so that each step can be followed by hand. linksOf() builds the link table from such a
 * board. stepsFrom() lists the single steps that grow() offers from a candidate, while
 * growToTarget() looks for a branch that settles a target, and lines() spells that branch out, or
 * gives "open" if there is none.
 */
#include "techniques/dynamic/growth.h"

#include <gtest/gtest.h>

#include "support/boards.h"
#include "techniques/dynamic/figure.h"

namespace qelvani::test {
namespace {

using namespace dynamic;

DynamicLinks linksOf(std::initializer_list<Places> all, std::string_view narrowed = "") {
  return DynamicLinks(boardWith(all, narrowed));
}

// The last figure is the digit and the rest is the cell, so 115 is 5 in r1c1.
Candidate candidate(int id) { return {Cell::fromId(id / 10), Digit(id % 10)}; }

std::string lines(const std::optional<Branch>& branch) {
  if (!branch) return "open";
  Part part;
  part.links = Figure().follow(*branch).links;
  return links(part);
}

// The two nodes of each first step.
std::vector<std::string> stepsFrom(const DynamicLinks& table, int start, Level level = {},
                                   int number = 1) {
  std::vector<std::string> steps;
  // There is one level, so growth ends after the first step even though the callback asks to
  // descend.
  grow(table, Branch(candidate(start)), {number, {&level, 1}}, [&](const Branch& branch) {
    steps.push_back(ids(branch.lastStep().entered.cells) + " > " +
                    ids(branch.lastStep().far.cells));
    return Verdict::kDescend;
  });
  return steps;
}

using Steps = std::vector<std::string>;

// Every deduction rests on this.
TEST(Growth, WhatANodeReachesSeesAllOfIt) {
  for (House house : {House::box(5), House::row(5), House::column(5)}) {
    // Runs through each subset of the nine cells, one bit per cell. Sets that have no layout as
    // two nodes are passed over.
    for (int subset = 0; subset < 512; ++subset) {
      CellSet places;
      for (int i = 0; i < 9; ++i) {
        if (subset >> i & 1) places |= house.cells().nth(i);
      }
      const std::optional<chains::Layout> layout = chains::layoutOf(house, places);
      if (!layout) continue;
      EXPECT_EQ(layout->first.cellSet() | layout->second.cellSet(), places) << ids(places);
      for (const chains::Node& node : {layout->first, layout->second}) {
        EXPECT_TRUE((node.sight() - node.cellSet()).within(commonPeers(node.cellSet())))
            << ids(places);
      }
    }
  }
}

// The first two steps switch digit inside r1c1, the box link on 7 before the row link on 3. Then
// come the links on 5 by box, row and column, and last the bivalue cell r2c2. Without switches and
// far groups, the first two and the step to r4c7 and r4c8 drop out.
TEST(Growth, TriesTheWaysInOrderAndEachLinkOnce) {
  const DynamicLinks table = linksOf({{3, House::row(1), "11 19"},
                                      {7, House::box(1), "11 33"},
                                      {5, House::column(5), "15 85"},
                                      {5, House::row(4), "41 47 48"},
                                      {5, House::box(7), "71 82"}},
                                     "r2c2{25}");
  EXPECT_EQ(stepsFrom(table, 115),
            (Steps{"11 > 33", "11 > 19", "71 > 82", "41 > 47 48", "15 > 85", "22 > 22"}));
  EXPECT_EQ(stepsFrom(table, 115, {.switches = false, .farGroups = FarGroups::kRefused}),
            (Steps{"71 > 82", "15 > 85", "22 > 22"}));
}

// r4c1 sees r4c4 and r4c5 along the row, so they are entered together and lead to r6c4, while r1c5
// sees r4c5 alone. In the second table r1c1 sees r4c1 but not r4c2, so it cannot enter the group.
TEST(Growth, EntersOnlyNodesThatTheEndSeesWhole) {
  const DynamicLinks bent = linksOf({{5, House::box(5), "44 45 64"}});
  EXPECT_EQ(stepsFrom(bent, 415), Steps{"45 44 > 64"});
  EXPECT_EQ(stepsFrom(bent, 155), Steps{"45 > 44 64"});
  const DynamicLinks group = linksOf({{5, House::row(4), "41 42 47"}});
  EXPECT_EQ(stepsFrom(group, 535), Steps{"41 42 > 47"});
  EXPECT_EQ(stepsFrom(group, 115), Steps{});
}

TEST(Growth, LevelFiveGivesUpBoxLinksInItsOwnBox) {
  const DynamicLinks table = linksOf({{5, House::box(1), "11 22"}, {5, House::box(7), "71 82"}});
  EXPECT_EQ(stepsFrom(table, 115, {}, 4), Steps{"71 > 82"});
  EXPECT_EQ(stepsFrom(table, 115, {}, 5), Steps{});
}

// The branch switches from 5 to 3 in r4c7 and ends with 3 in r8c7. That removes 3 from r8c3 and 9
// from r8c7 itself, and places 873. Removing another digit from the end's own cell depends on the
// arrivals setting: r4c7 is reached on 5 throughout, so 479 stays open under kBySwitch.
TEST(Growth, ClosesOnTheTargetAsTheAimAndLevelsAllow) {
  const DynamicLinks table = linksOf({{5, House::row(4), "41 47"}, {3, House::column(7), "47 87"}});
  const auto closed = [&](int target, Target::Aim aim, Arrivals arrivals = Arrivals::kAny) {
    const std::array<Level, 2> levels = {{{.arrivals = arrivals}, {.arrivals = arrivals}}};
    const Branch start(candidate(115), candidate(target).cell);
    return lines(growToTarget(table, start, {1, levels, Target{candidate(target), aim}}));
  };
  using enum Target::Aim;
  EXPECT_EQ(closed(833, kRemove), "11-41:5 41-47:5 47-87:3");
  EXPECT_EQ(closed(833, kPlace), "open");
  EXPECT_EQ(closed(879, kRemove, Arrivals::kBySwitch), "11-41:5 41-47:5 47-87:3");
  EXPECT_EQ(closed(879, kRemove, Arrivals::kNone), "open");
  EXPECT_EQ(closed(873, kRemove), "open");
  EXPECT_EQ(closed(873, kPlace), "11-41:5 41-47:5 47-87:3");
  EXPECT_EQ(closed(479, kRemove), "11-41:5 41-47:5");
  EXPECT_EQ(closed(479, kRemove, Arrivals::kBySwitch), "open");
}

// Both branches run through bivalue cells and put 2 where r9c5 sees it. r1c5 is tried first and
// needs r5c5 as well, whereas r9c1 turns 5 into 2 in one step.
TEST(Growth, MayPreferAShorterBranchOfTheSameWay) {
  const DynamicLinks table = linksOf({}, "r1c5{15} r5c5{12} r9c1{25}");
  const std::array<Level, 2> levels{};
  Growth growth{1, levels, Target{candidate(952)}};
  EXPECT_EQ(lines(growToTarget(table, Branch(candidate(115)), growth)), "11-15:5 15-55:1");
  growth.prefersShorter = true;
  EXPECT_EQ(lines(growToTarget(table, Branch(candidate(115)), growth)), "11-91:5");
}

}  // namespace
}  // namespace qelvani::test
