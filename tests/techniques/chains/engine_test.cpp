/*
 * Tests chain building from the bottom up: how a house splits into two strongly linked nodes,
 * which steps a chain end may take, what a closed chain strikes, and how far a search grows. Many
 * boards limit only digit 5, so an expected link can be checked by eye. Results are turned into
 * text before they are compared, which makes the order of cells and steps part of the expectation.
 * In struck candidates such as "112" the last figure is the digit and the first two are the cell.
 */
#include <gtest/gtest.h>

#include "support/boards.h"
#include "techniques/chains/closure.h"
#include "techniques/chains/growth.h"

namespace qelvani::test {
namespace {

using namespace chains;

constexpr Digit kFive(5);

// A board on which 5 has only these places.
Board withPlaces(std::string_view places) {
  Board board;
  // Strikes 5 outside the listed places and leaves the other digits as they are, so a listed cell
  // can still switch from another digit to 5.
  board.strike(kFive, ~cells(places));
  return board;
}

std::string text(const Node& node) {
  // Indexed by the numeric value of Reach, so the names must stay in the order of its enumerators.
  constexpr std::array kReaches = {"b", "r", "c", "br", "bc", "rc", "all"};
  return ids(node.cells) + " " + kReaches[static_cast<int>(node.reach)];
}

template <typename Links>
std::string linkFrom(const Links& links, int id, HouseKind kind) {
  const Cell cell = Cell::fromId(id);
  // Asks whether the cell is linked before fetching the link, so from is called only where a link
  // exists.
  if (!links.linked(kind, kFive).contains(cell)) return "none";
  const StrongLink link = links.from(cell, kind, kFive);
  return text(link.near) + " = " + text(link.far);
}

// The link text puts the node that contains the starting cell first.
struct Case {
  const char* places;
  int from;
  HouseKind kind;
  const char* link;
};

TEST(StaticLinks, SplitsThePlacesOfAHouseIntoTwoNodes) {
  using enum HouseKind;
  // In box 1, "11 22 31" splits because 11 and 31 share column 1 once 22 stands apart; "11 22 33"
  // does not, since no two of its cells share a line. The square "11 12 21 22" could split either
  // way and is expected by rows.
  for (const Case& c : std::initializer_list<Case>{
           {"11 22", 22, kBox, "22 all = 11 all"},
           {"11 13", 11, kBox, "11 c = 13 c"},
           {"11 13", 11, kRow, "none"},
           {"11 12 13", 11, kBox, "none"},
           {"11 22 33", 11, kBox, "none"},
           {"11 22 31", 22, kBox, "22 all = 31 11 c"},
           {"11 12 17", 17, kRow, "17 all = 12 11 b"},
           {"11 14 17", 11, kRow, "none"},
           {"11 21 71 91", 21, kColumn, "11 21 b = 71 91 b"},
           {"11 12 21 22", 11, kBox, "11 12 r = 21 22 r"},
           {"11 12 21 32", 12, kBox, "12 32 c = 11 21 c"},
           {"11 12 21 32", 21, kBox, "21 11 c = 32 12 c"},
           {"11 22 23 31", 22, kBox, "22 23 r = 11 31 c"},
           {"11 12 13 21", 21, kBox, "21 r = 13 12 11 r"},
           {"11 21 22 31", 11, kBox, "11 21 31 c = 22 c"},
           {"11 12 21 33", 11, kBox, "none"},
       }) {
    EXPECT_EQ(linkFrom(StaticLinks::grouped(withPlaces(c.places)), c.from, c.kind), c.link)
        << c.places;
  }
  // Without grouping, 11 and 12 cannot act as one node, so the row has three places and no link.
  EXPECT_EQ(linkFrom(StaticLinks::plain(withPlaces("11 12 17")), 17, kRow), "none");
}

TEST(DynamicLinks, DiffersOnBentLinksAndOnTheOrderOfNodes) {
  using enum HouseKind;
  // In "12 21 22" the corner 22 belongs to both arms. Starting from an arm puts 22 in both nodes,
  // and starting from 22 itself gives no link.
  for (const Case& c : std::initializer_list<Case>{
           {"12 21 22", 22, kBox, "none"},
           {"12 21 22", 21, kBox, "21 22 r = 22 12 c"},
           {"12 21 22", 12, kBox, "12 22 c = 22 21 r"},
           {"11 13 22", 13, kBox, "13 11 r = 22 all"},
           {"11 13 22", 22, kBox, "22 all = 11 13 r"},
           {"11 14 16", 16, kRow, "14 16 b = 11 all"},
           {"11 12 13 21", 13, kBox, "11 12 13 r = 21 r"},
       }) {
    EXPECT_EQ(linkFrom(DynamicLinks(withPlaces(c.places)), c.from, c.kind), c.link) << c.places;
  }
}

ChainEnd end(int id, int digit, Reach reach = Reach::kAll) {
  return {Cell::fromId(id), Digit(digit), reach};
}

std::string stepsFrom(const Board& board, const ChainEnd& from, const StepRules& rules = {},
                      CellSet inChain = {}) {
  std::string steps;
  // The end's own cell is added to the chain's cells, so callers pass only the others.
  forEachExtension(StaticLinks::grouped(board), from, inChain | from.cell, rules,
                   [&](const Step& step) {
                     steps += "[" + text(step.entered) + " = " + text(step.far) + "]";
                     // Returning true goes on to the next step; some tests expect two.
                     return true;
                   });
  return steps;
}

TEST(Extension, CutsABentLinkAlongTheLineItIsEnteredBy) {
  struct Entry {
    const char* bentLink;
    int from;
    const char* step;
  };
  // For "11 12 21" entered from 19, row 1 meets 11 and 12, so both go into the near node and 21 is
  // left. From 29, row 2 meets only 21, and the corner 11 joins 12 on the far side.
  for (const Entry& c : std::initializer_list<Entry>{
           {"11 12 21", 19, "[11 12 r = 21 rc]"},
           {"11 12 21", 29, "[21 r = 12 11 r]"},
           {"11 12 21", 91, "[11 21 c = 12 rc]"},
           {"11 12 21", 92, "[12 c = 21 11 c]"},
           {"11 12 22", 19, "[11 12 r = 22 rc]"},
           {"11 12 22", 91, "[11 c = 22 12 c]"},
           {"11 21 22", 19, "[11 r = 22 21 r]"},
           {"11 21 22", 91, "[11 21 c = 22 rc]"},
           {"12 21 22", 29, "[21 22 r = 12 rc]"},
           {"12 21 22", 92, "[12 22 c = 21 rc]"},
       }) {
    // The entry cell must be a place for 5 as well, since the chain end stands there on that
    // digit.
    const Board board = withPlaces(std::string(c.bentLink) + " " + std::to_string(c.from));
    EXPECT_EQ(stepsFrom(board, end(c.from, 5)), c.step) << c.bentLink << " from " << c.from;
  }
}

TEST(Extension, SwitchesIntoABentLinkFromAnArmOnly) {
  const Board board = withPlaces("11 12 21");
  // The end at 12 switches from 1 to 5 in its own cell and so starts on an arm, leaving 21 and 11.
  // From the corner 11 there is no such step, and the last check turns the switch off by rule.
  EXPECT_EQ(stepsFrom(board, end(12, 1)), "[12 all = 21 11 c]");
  EXPECT_EQ(stepsFrom(board, end(11, 1)), "");
  EXPECT_EQ(stepsFrom(board, end(12, 1), {.ways = {.switchesIntoBentLinks = false}}), "");
}

TEST(Extension, EntersAGroupOnlyThroughAHouseThatHoldsAllOfIt) {
  const Board board = withPlaces("11 12 33 19 91");
  const Reach reach = Reach::kBoxOrRow;
  // Row 1 holds both 11 and 12, so 19 enters them as a group. From 91, column 1 meets 11 but not
  // 12, and the other link from 11 leads back to 91.
  EXPECT_EQ(stepsFrom(board, end(19, 5)), "[11 12 r = 33 all][11 all = 91 all]");
  EXPECT_EQ(stepsFrom(board, end(91, 5)), "");
  EXPECT_EQ(stepsFrom(board, end(19, 5, reach), {.fit = EntryFit::strict(reach)}),
            "[11 all = 91 all]");
  EXPECT_EQ(stepsFrom(board, end(19, 5, reach), {.fit = EntryFit::firstStep(reach)}),
            "[11 12 r = 33 all][11 all = 91 all]");
}

TEST(Extension, TheFirstStepEntersOneHouseOnlyAtAGroupThatLiesInTheEndsHouse) {
  struct Entry {
    const char* places;
    int from;
    const char* firstStep;
    const char* deeperStep;
  };
  // A lone cell that acts through one house, such as 11 in "11 13 91", is refused at the first
  // step but taken deeper in. The group 11 12 is taken both times from 33, which shares its box.
  // From 91 the group 11 12 13 is refused both times, as only 11 is in column 1.
  for (const Entry& c : std::initializer_list<Entry>{
           {"11 13 91", 91, "", "[11 c = 13 c]"},
           {"11 31 19", 19, "", "[11 r = 31 r]"},
           {"11 12 17 33", 33, "[11 12 b = 17 all]", "[11 12 b = 17 all]"},
           {"11 12 13 17 91", 91, "", ""},
       }) {
    const Board board = withPlaces(c.places);
    EXPECT_EQ(stepsFrom(board, end(c.from, 5), {.fit = EntryFit::firstStep(Reach::kAll)}),
              c.firstStep)
        << c.places;
    EXPECT_EQ(stepsFrom(board, end(c.from, 5), {.fit = EntryFit::strict(Reach::kAll)}),
              c.deeperStep)
        << c.places;
  }
}

TEST(Extension, MeetsTheChainOnlyAtTheCellItMayReturnTo) {
  const Board board = withPlaces("11 19 91");
  EXPECT_EQ(stepsFrom(board, end(19, 5), {}, cells("91")), "");
  // The far node is 91, already in the chain, so the step exists only once that cell is named as
  // the return cell.
  EXPECT_EQ(stepsFrom(board, end(19, 5), {.returnCell = cells("91")}, cells("91")),
            "[11 all = 91 all]");
}

// Two ends that are simply taken to be strongly linked.
struct GivenStart : ChainStart {
  GivenStart(const ChainEnd& closing, const ChainEnd& growing) {
    endA = closing;
    endB = growing;
    cells = {closing.cell, growing.cell};
  }
  void show(const Chain&, Recorder&) const override {}
};

TEST(Closure, CrossedDigitsLeaveOnlySingleCellsThatSeeTheWholeOtherEnd) {
  using enum Reach;
  struct Ends {
    ChainEnd start;
    ChainEnd last;
    Crossing crossing;
    const char* struck;
  };
  // With 1 at 11 or 2 at 19, a 2 at 11 would remove both, so 11 loses 2, and 19 loses 1 likewise.
  // An end with a narrower reach stands for a group: it loses nothing itself, and the other end is
  // struck only if it sees the whole group. Cell 11 sees row 2 of its box but not a group along
  // column 9.
  for (const Ends& c : std::initializer_list<Ends>{
           {end(11, 1), end(19, 2), Crossing::kEitherEnd, "112 191"},
           {end(11, 1), end(22, 2, kRow), Crossing::kEitherEnd, "112"},
           {end(11, 1), end(19, 2, kColumn), Crossing::kEitherEnd, ""},
           {end(11, 1), end(22, 2, kRowOrColumn), Crossing::kEitherEnd, ""},
           {end(11, 1, kBox), end(22, 2), Crossing::kEitherEnd, "221"},
           {end(11, 1, kBox), end(22, 2), Crossing::kNotToGroups, ""},
           {end(11, 1, kBoxOrRow), end(22, 2), Crossing::kNotToGroups, "221"},
           {end(11, 1), end(19, 2), Crossing::kStartCellOnly, "112"},
       }) {
    Board board;
    Recorder found(board);
    GivenStart start(c.start, c.last);
    start.crossing = c.crossing;
    closeChain(board, Chain(start), Closure::kCrossedDigits, found);
    EXPECT_EQ(struck(found.finding()), c.struck) << ids(start.cells);
  }
}

TEST(Closure, GroupsThatOnlyCrossMakeNoLoop) {
  // One end acts in the box only and the other in the row only, so no single house joins them.
  const GivenStart crossed(end(11, 1, Reach::kBox), end(12, 1, Reach::kRow));
  EXPECT_FALSE(isContinuousLoop(Chain(crossed), Closure::kLoopInHouse));
  const GivenStart inOneBox(end(11, 1, Reach::kBox), end(22, 1));
  EXPECT_TRUE(isContinuousLoop(Chain(inOneBox), Closure::kLoopInHouse));
}

TEST(Closure, ALoopLeavesACellWithTwoCandidatesAlone) {
  // With {134} the loop removes 3 and 4, which belong to neither end. With {13} the 3 stays,
  // although it too is no end's digit.
  for (const auto& [cell, lost] : {std::pair("r1c1{134}", "113 114"), std::pair("r1c1{13}", "")}) {
    Board board = boardOf(cell);
    Recorder found(board);
    const GivenStart start(end(11, 1), end(11, 2));
    closeChain(board, Chain(start), Closure::kLoopInCell, found);
    EXPECT_EQ(struck(found.finding()), lost) << cell;
  }
}

template <typename Grow>
std::string struckBy(Board board, Grow grow) {
  // The links are read from the board before the search starts, and strikes gather in the
  // recorder, which is read once growth is over.
  const StaticLinks links = StaticLinks::grouped(board);
  Recorder found(board);
  ChainSearch search(links, board, found);
  grow(search);
  return struck(found.finding());
}

TEST(Growth, GoesAsDeepAsItHasLevels) {
  // Six bivalue cells carry the chain from 1 at 11 to 7 at 92, one level each. Only there does it
  // share a house with 8 at 99, which then loses 7. Five levels end on 6 at 52, out of sight of
  // 99.
  const Board board = boardOf("r1c5{12} r3c5{23} r3c8{34} r5c8{45} r5c2{56} r9c2{67}");
  const GivenStart start(end(99, 8), end(11, 1));
  const auto struckAtDepth = [&](std::size_t depth) {
    const std::vector levels(depth, kPlainLevel);
    return struckBy(board, [&](ChainSearch& search) { search.grow(start, levels); });
  };
  EXPECT_EQ(struckAtDepth(5), "");
  EXPECT_EQ(struckAtDepth(6), "997");
}

TEST(Growth, CanTakeTwoLinksOnTheSideOfEndA) {
  Board board = boardOf("r5c9{12}");
  board.strike(Digit(1), House::column(5).cells() - cells("15 55"));
  // From 1 at 11 the first link runs 15 to 55; 59 sees both 55 and 99 and loses 1. The second link
  // turns 1 into 2 inside 59, and 99 then loses 2.
  const GivenStart start(end(11, 1), end(99, 1));
  EXPECT_EQ(struckBy(board, [&](ChainSearch& search) { search.growBothSides(start, {}); }), "591");
  EXPECT_EQ(struckBy(board, [&](ChainSearch& search) { search.growBothSidesFurther(start, {}); }),
            "591 992");
}

}  // namespace
}  // namespace qelvani::test
