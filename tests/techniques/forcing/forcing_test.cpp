/*
 * Tests the forcing techniques, in which several branches of links leave one pivot and a candidate
 * goes if all of them rule it out. A table pins down the first part of each module's finding in
 * full, so a change in the order of the search shows up even if the strikes stay the same. Further
 * tests cover repeated removals, the limits on depth and pivots, and arguments out of range. The
 * last one grows branches from each open candidate and checks that the outlook used for pruning
 * misses none of what they reach.
 */
#include <gtest/gtest.h>

#include "support/boards.h"
#include "support/firing.h"
#include "techniques/dynamic/growth.h"
#include "techniques/forcing/implications.h"

namespace qelvani::test {
namespace {

// One grid each, with 0 for an open cell. The tests pass both through afterSingles before a module
// sees them, so the strikes they expect are those of the reduced board.
constexpr std::string_view kFewLinks =
    "000020100000004000040570000009000600050001000030900810000800095010060007204000000";
constexpr std::string_view kManyLinks =
    "000000060030400092007080000000008000008025009040600300600050003000006708800090000";

TEST(Forcing, EveryVariantFires) { expectEveryVariantFires("forcing"); }

// A module's input and the first part it must return. The expectations are text, so a failed
// comparison prints both sides in the same short form.
struct FirstPart {
  std::string_view module;
  // The first value limits the depth of the branches where a module takes one. The modules given
  // {0, 0} here are not among those whose arguments are tested for range.
  Arguments arguments;
  // Two grids in a row: the second keeps the digits of the first and fills in more, as 907300000
  // becomes 907350204 in the first entry.
  std::string_view board;
  std::string_view struck;
  // Where the branches start: one cell with three candidates, such as r4c9 with 3, 5 and 6, or
  // three places of one digit, such as r7c5, r7c6 and r7c9 for 8.
  std::string_view pivot;
  // Cells in the order in which the branches visit them, repeats included. It records the route,
  // so it must not be sorted or reduced to a set.
  std::string_view cause;
  // Candidates sorted by id, each listed once even if several branches pass through it.
  std::string_view pattern;
  // The branches end to end. In the first entry, "75-35:8 35-16:8" is one whole branch: 8 in r7c5
  // keeps it out of r3c5, so box 2 needs it in r1c6, and r1c6 cannot be 1.
  std::string_view links;
};

constexpr FirstPart kFirstParts[] = {
    // Lines are anchored on the digit of the line before.
    {.module = "程序66",
     .arguments = {5, 1},
     .board = "907300000500000037003400050100800005000070000020000800000700040006030000040902000 "
              "907350204584629137203407050179846325638275491425193876352700040896534712741902503",
     .struck = "161",
     .pivot = "75 76 79",
     .cause = "75 35 16 76 79 98 98 77 77 37 37 18 18 16 79 39 18 18 37 77 98 98 95 35 16",
     .pattern = "168 186 188 358 376 379 398 758 768 776 779 798 958 986 988",
     .links =
         "75-35:8 35-16:8 76-79:8 79-98:8 98-77:8 77-37:6 37-18:9 18-16:6 79-39:8 39-18:8 18-37:8 "
         "37-77:6 77-98:6 98-95:6 95-35:8 35-16:8"},
    // The conjugate pair of the lead keeps off the pivot's places.
    {.module = "程序66",
     .arguments = {5, 1},
     .board = "100007000000300005270800000002001000000060050000903847060070020020000039904000001 "
              "150607200490312705270805010842751000739468152615923847361579428527184639984236571",
     .struck = "138",
     .pivot = "33 37 39",
     .cause = "37 19 13 39 33 13 33 37 47 47 48 18 15 15 19 19 13",
     .pattern = "133 154 159 189 193 194 333 373 393 473 479 489",
     .links =
         "37-19:3 19-13:3 39-33:3 33-13:3 33-37:3 37-47:3 47-48:3 48-18:9 18-15:9 15-19:9 19-13:4"},
    // The lead is drawn through both cells of its group.
    {.module = "程序075",
     .arguments = {4, 1},
     .board = "000000603096045000000000009050301090002400800800200040000806000007930085009000002 "
              "000798603396145728008623409054381290902457830800269540000816974007932185189574362",
     .struck = "596",
     .pivot = "12 13 18",
     .cause = "12 52 62 63 69 59 13 18 38 32 32 62 69 69 59 18 13 12 32 52 62 63 69 59",
     .pattern = "121 131 181 321 327 381 521 591 621 627 631 691 697",
     .links =
         "12-52:1 52-62:1 62-63:1 63-69:1 69-59:1 13-18:1 18-38:1 38-32:1 32-62:7 62-69:7 69-59:1 "
         "18-13:1 13-32:1 32-52:1 52-63:1 63-69:1 69-59:1"},
    // The last candidate comes first after a rotation. The other branches list no last cell.
    {.module = "程序64",
     .arguments = {4, 1},
     .board = "090008000000050360010200000800001000006020000050060940905000107080090000070000002 "
              "093008210427159368018230079809001020106920780752863941965482137281397050374010892",
     .struck = "564",
     .pivot = "49",
     .cause = "49 47 47 44 56 49 42 42 45 15 19 19 59 49 19 37 37 36 36 96 96",
     .pattern = "154 194 195 364 366 374 375 423 424 445 454 475 476 493 495 496 565 595 965 966",
     .links =
         "49-47:6 47-44:5 44-56:5 49-42:3 42-45:4 45-15:4 15-19:4 19-59:5 59-56:5 49-19:5 19-37:5 "
         "37-36:4 36-96:6 96-56:5"},
    // The other branches list the target in front.
    {.module = "程序69",
     .arguments = {5, 1},
     .board = "003000106000800049560000008000300705800007000000004000005100400306700801200060000 "
              "483579126000836549569241378604308705830057004050004083005183462346792851218465937",
     .struck = "729",
     .pivot = "23",
     .cause = "23 22 72 72 23 53 63 61 61 42 42 22 22 72 72 23 53 57 57 67 64 64 61 71 71 72",
     .pattern = "222 227 231 232 237 422 429 531 532 572 576 611 619 631 646 649 676 717 719 727",
     .links =
         "23-22:7 22-72:7 23-53:1 53-61:1 61-42:9 42-22:2 22-72:7 23-53:2 53-57:2 57-67:6 67-64:6 "
         "64-61:9 61-71:9 71-72:7"},
    // The house link 38-28 may not arrive so early.
    {.module = "程序65",
     .arguments = {0, 0},
     .board = "300780005040500000000603000001004060004000000000806120902000000010300200736010090 "
              "329781645640529000100643902271954863864132009593876124902460000410390206736215498",
     .struck = "287",
     .pivot = "33",
     .cause = "33 83 88 58 58 28 33 23 23 83 72 72 77 78 88 88 33 83 72 72 77 78 88 88",
     .pattern = "237 238 287 335 337 338 585 587 725 728 775 785 835 838 885 887",
     .links =
         "33-83:5 83-88:5 88-58:5 58-28:7 33-23:7 23-83:8 83-72:8 72-78:5 78-88:5 88-28:7 33-83:8 "
         "83-72:8 72-78:5 78-88:5 88-28:7"},
    // The third step gives up on box links inside its own box.
    {.module = "程序67",
     .arguments = {1, 1},
     .board = "000003000000600020903400071070000000430208100006000002050007010000804006000000503 "
              "000703000007609320903405071070046000435298167896071402650937210300854796709162503",
     .struck = "498",
     .pivot = "11 18 19",
     .cause = "18 18 19 29 79 79 49 19 19 17 47 49 11 18 19 29 29 22 92 98 98 79",
     .pattern = "115 179 184 185 194 195 199 224 294 295 479 498 499 794 798 924 984 988",
     .links =
         "18-29:4 29-79:4 79-49:8 19-17:9 17-47:9 47-49:9 11-18:5 18-29:5 29-22:4 22-92:4 92-98:4 "
         "98-79:8 79-49:8"},
    // The second place sees the target, and needs no step.
    {.module = "程序63",
     .arguments = {4, 1},
     .board = "100007000000300005270800000002001000000060050000903847060070020020000039904000001 "
              "150607200490312705270805010842751000739468152615923847361579428527184639984236571",
     .struck = "193",
     .pivot = "33 37 39",
     .cause = "37 19 39 33 33 23 23 13 18 28 28 39 39 19",
     .pattern = "138 188 193 194 236 238 286 288 333 336 373 393 394 396",
     .links = "37-19:3 39-19:3 33-23:6 23-13:8 13-18:8 18-28:8 28-39:6 39-19:4"},
    // The target is a peer of the pivot.
    {.module = "程序68",
     .arguments = {0, 0},
     .board = "080290015700300006000018000000000800004000300010040790640000079590000000000000000 "
              "386297415721354986459618237075000864064000351813546792640000079590000003130000008",
     .struck = "449",
     .pivot = "46",
     .cause = "46 44 44 46 86 86 56 56 44 46 41 51 51 54 56 44 46 76 75 45 45 41 51 51 54 56",
     .pattern = "412 449 452 453 461 462 463 469 512 519 549 562 569 753 763 861 862",
     .links =
         "46-44:9 46-86:1 86-56:2 56-44:9 46-41:2 41-51:2 51-56:9 56-44:9 46-76:3 76-75:3 75-45:3 "
         "45-41:2 41-51:2 51-56:9 56-44:9"},
    // A hinge whose third branch fails ends the search along its link.
    {.module = "程序076",
     .arguments = {0, 0},
     .board = "300070000540201000000054000000740800008003002060020510090100460704000100000000007 "
              "301070054540201370070354001100745896958613742467020513090107465704500100615400007",
     .struck = "868",
     .pivot = "82 85 88",
     .cause = "88 98 95 75 75 85 82 82 71 71 31 31 12 14 16 25 29 89",
     .pattern = "128 148 168 258 298 312 318 712 718 753 758 823 828 853 883 898 953 983",
     .links =
         "88-98:3 98-95:3 95-75:3 75-85:3 82-71:8 71-31:2 31-12:8 12-14:8 14-25:8 25-29:8 29-89:8 "
         "89-86:8 86-75:8"},
    // The pattern comes first, and the far place starts with a switch.
    {.module = "程序109",
     .arguments = {0, 0},
     .board = "000009000900005100000000803570002004004100000609004050000000060080906007007000081 "
              "801069705900005106756001893578692314004158679619004258090007062080906037067503981",
     .struck = "233",
     .pivot = "81 85 87",
     .cause = "85 81 83 91 91 81 87 87 77 73 73 85 85 75 75 25 25 24 64 64 14 12 23",
     .pattern =
         "123 143 233 247 257 258 643 647 733 735 751 758 775 812 814 832 851 852 854 874 875 912 "
         "914",
     .links =
         "85-81:2 81-83:2 83-91:2 91-81:4 87-77:5 77-73:5 85-75:1 75-25:8 25-24:7 24-64:7 64-14:3 "
         "14-12:3 12-23:3 23-73:3"},
};

// Only the front part is compared. Which loop comes first depends on the order in which pivots,
// branches and links are tried, so reordering any of them can break an entry without making a
// strike wrong.
TEST(Forcing, ShowsEveryBranchOfTheFirstLoopInSearchOrder) {
  for (const FirstPart& expected : kFirstParts) {
    SCOPED_TRACE(expected.module);
    const Finding finding = run(expected.module, boardOf(expected.board), expected.arguments);
    // Fatal on purpose: front() on an empty list would be undefined. It also ends the test, so
    // later entries are not tried after such a failure.
    ASSERT_FALSE(finding.empty());
    const Part& part = finding.parts.front();
    EXPECT_EQ(struck(part), expected.struck);
    EXPECT_EQ(cellsCoded(part, CellCode::kSecondSet), cells(expected.pivot));
    EXPECT_EQ(ids(part.leadingStrike().cause), expected.cause);
    EXPECT_EQ(pattern(part), expected.pattern);
    EXPECT_EQ(links(part), expected.links);
  }
}

// A removal changes the board for the search that follows it, so these lists are not just what the
// first board offers. The first module ends with nine strikes, the other two with fifteen each.
TEST(Forcing, RemovalsGoOnOverTheChangedBoardUpToTheirLimit) {
  const Board board = afterSingles(boardOf(kManyLinks));
  EXPECT_EQ(struck(run("程序68", board)), "131 135 142 342 812 822 841 931 962");
  EXPECT_EQ(struck(run("程序65", board)),
            "142 161 342 349 361 635 811 812 815 822 831 832 882 925 962");
  EXPECT_EQ(struck(run("程序63", board, {4, 1})),
            "115 131 135 161 169 215 231 361 661 811 812 819 831 835 935");
}

// A branch from the far place that took the pivot's digit for granted would strike 458 and 637
// from the first board, which are in its solution.
TEST(Forcing, PartnerLoopAssumesNeitherDigitInTheFarPlace) {
  EXPECT_EQ(struck(run("程序109", afterSingles(boardOf(kFewLinks)))), "");
  // The counterpart to the empty result above: on this board the module does strike, so its
  // silence there is not simply a failure to find anything.
  const Board board =
      boardOf("000070030000900000008000120600080003700109060000600490380000605090000042000004300");
  EXPECT_EQ(struck(run("程序109", afterSingles(board))), "942");
}

// The same board is run with nineteen and then with twenty cells of three candidates. The extra
// one makes the module return nothing, not even the two strikes it had before.
TEST(Forcing, CellPlacementByTwoLinksGivesUpAtTwentyPivots) {
  const std::string nineteen =
      "010007060030009000000060780500004090706000420000000003300100000080030040002908000 "
      "010007360637009000050060780523004090796000420040090003300100000080030040002908030";
  EXPECT_EQ(struck(run("程序64", boardOf(nineteen), {4, 1})), "362 363");

  // The added 119 takes 9 out of r1c1. That cell could hold 2, 4, 8 or 9, so it is left with three
  // candidates and becomes the twentieth pivot.
  const Board twenty = boardOf(nineteen + " 119");
  // Confirms the count first. If the text produced some other number, an empty result would say
  // nothing about the limit.
  ASSERT_EQ(twenty.trivalueCells().size(), 20);
  EXPECT_TRUE(run("程序64", twenty, {4, 1}).empty());
}

TEST(Forcing, DepthLimitsTheBranches) {
  const Board board = afterSingles(boardOf(kManyLinks));
  // One step cannot both change the digit and arrive.
  EXPECT_TRUE(run("程序69", board, {1, 1}).empty());
  // A depth far beyond what a branch can use is accepted and not treated as out of range.
  EXPECT_EQ(struck(run("程序69", board, {99, 1})), "841");
  // At depth 4 the same module takes fifteen candidates from this board, as the test of repeated
  // removals expects; a single step leaves three of them.
  EXPECT_EQ(struck(run("程序63", board, {1, 1})), "115 131 135");
}

TEST(Forcing, ArgumentsOutOfRangeFindNothing) {
  const Board board = afterSingles(boardOf(kFewLinks));
  for (std::string_view module : {"程序63", "程序64", "程序66", "程序69", "程序075"}) {
    SCOPED_TRACE(module);
    // Shows that the module finds something here with valid arguments. Otherwise the empty results
    // below could come from the board and not from the arguments.
    EXPECT_FALSE(run(module, board, {5, 1}).empty());
    // The first three keep a valid depth and spoil the second value with 0, 3 and -1. The last two
    // keep the second value and spoil the depth, with 0 and -1.
    for (Arguments arguments : {Arguments{5, 0}, {5, 3}, {5, -1}, {0, 1}, {-1, 1}}) {
      EXPECT_TRUE(run(module, board, arguments).empty());
    }
  }
}

// What the outlook missed would silently be pruned from the searches.
TEST(Forcing, OutlookHoldsAllThatAnyBranchReaches) {
  constexpr std::array<dynamic::Level, 3> kLevels{};
  const Board board = afterSingles(boardOf(kManyLinks));
  const dynamic::DynamicLinks links(board);
  const forcing::Implications implications(links);
  for (Cell cell : board.emptyCells()) {
    for (Digit digit : board.candidates(cell)) {
      const Candidate start{cell, digit};
      // No target is set, so branches are not grown towards any one candidate. The callback sees
      // each branch as it grows, the short ones included.
      dynamic::grow(links, dynamic::Branch(start), {.levels = kLevels, .target = {}},
                    [&](const dynamic::Branch& branch) {
                      // Asked anew for each branch, because what can be reached depends on the
                      // number of steps: an outlook for a longer branch could hide a gap at this
                      // length.
                      const forcing::Outlook outlook =
                          implications.outlook(board, start, branch.length(), true);
                      const dynamic::ChainEnd& end = branch.end();
                      // The places that the end of the branch rules out: those of its digit that
                      // it sees, less the cells that the branch itself blocks.
                      const CellSet seen = (board.places(end.digit) & end.sight) - branch.blocked();
                      // EXPECT is needed inside this lambda. A failing ASSERT returns without a
                      // value, which does not compile in a function that has to return a verdict.
                      EXPECT_TRUE(seen.within(outlook.removed[end.digit]));
                      // A branch that ends in a group has its digit in one of several cells
                      // without saying which, so only an end in a single cell must appear among
                      // the placed ones.
                      EXPECT_TRUE(branch.lastStep().far.isGroup() ||
                                  outlook.placed[end.digit].contains(end.cell));
                      // Returned even after a failed check, so the walk goes on to longer branches
                      // and one run reports every gap it meets.
                      return dynamic::Verdict::kDescend;
                    });
    }
  }
}

}  // namespace
}  // namespace qelvani::test
