/*
 * Runs finders by module name on known boards and compares what they strike and draw, as text,
 * with fixed expectations. A board comes from 81 givens passed through afterSingles(), or from
 * boardWith(), which leaves a digit just the named places in a house so that the deduction can be
 * followed by hand. run() gives a finding, and struck(), ids(), pattern() and links() spell out
 * its parts. There 155 is digit 5 in r1c5, and 49-57:5 is a link on 5 from r4c9 to r5c7.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/boards.h"
#include "support/firing.h"

namespace qelvani::test {
namespace {

TEST(Dynamic, EveryVariantFires) { expectEveryVariantFires("dynamic"); }

TEST(Dynamic, WritesUpItsFirstPart) {
  // The members share one type and are filled by position, so swapped columns would still compile.
  // In the first row the path changes digit in r1c5 (5 to 9) and in r1c4 (9 to 7), so the cause
  // names 15 and 14 twice and the pattern has both digits of each.
  struct Case {
    std::string_view module, board, struck, cause, pattern, links, pivotCells, bivalueCells;
  };
  const Case cases[] = {
      {"程序046",
       "060000001071000096359061078080000160736104089015006740598317624643005917127649800", "155",
       "44 45 49 57 55 15 15 14 14 44", "147 149 155 159 445 447 455 495 555 575",
       "49-57:5 57-55:5 55-15:5 15-45:5 15-14:9 14-44:7", "44 45 49", ""},
      {"程序051",
       "090007830020050001100080005000400050410000306000020047000903600307001000000040000", "792",
       "88 84 87 87 27 37 19 79 19 14 36 96", "142 192 194 274 362 374 794 842 872 874 882 962",
       "87-37:4 37-19:4 19-79:4 79-88:2 19-14:2 14-36:2 36-96:2 96-84:4", "84 87 88", ""},
      {"程序042",
       "723546981486010532195238000351062800967085003842390005038074050574620308019853004", "772",
       "38 38 38 68 98 48 57 67 77 77 88 86 74 54 54 44 48",
       "384 386 387 444 484 489 541 544 571 671 681 741 771 861 881 982",
       "68-57:1 57-77:1 77-88:1 88-86:1 86-74:1 74-54:1 54-44:4 44-48:4 77-98:2", "38 48 68 98",
       ""},
      {"程序044",
       "700146952916752008542893761007615009054279006069384075400567093070921084090438007", "422",
       "48 98 41 91 61 47 47 57 51 51 61 47 27", "412 472 478 482 511 518 578 611 612 912 982",
       "48-47:2 47-57:8 57-51:8 51-61:1 41-48:2 48-98:2 98-91:2", "27 28 41 47 48 61 91", ""},
      {"程序047",
       "046000090000400200000301406000602007203750080000803002507000000960000000004108000", "439",
       "63 42 32 32 35 25 26 23 63 52 52 63", "239 259 269 325 329 359 425 521 529 631 635 639",
       "63-42:5 42-32:5 32-35:9 35-25:9 25-23:9 23-63:9 32-52:9 52-63:1", "63", "52"},
      {"程序107",
       "000080300034109007000040025000010000075003000810000950050070060000005010400900000",
       "319 433", "81 41 41 48 48 98 98 95 85 81 47 87 81",
       "413 419 477 483 487 813 817 819 853 877 953 983 987",
       "81-41:9 41-48:3 48-98:7 98-95:3 95-85:3 85-81:3 48-47:7 47-87:7 87-81:7", "81", ""},
      {"程序048",
       "000600200001900507000050000002000005108065300005002700000030000600740010020006000", "468",
       "44 46 42 61 62 64 34 26 16 16 26 16 46",
       "161 163 164 263 264 343 423 443 461 463 613 623 643",
       "42-61:3 61-64:3 64-34:3 34-44:3 34-16:3 16-46:1", "42 44 46", ""},
      {"程序049",
       "000400009520030000001009000032080100000000025000000300000040030800650000060720401",
       "619 689 889", "98 77 73 72 93 83 86 96 48 41 91",
       "419 489 725 735 775 833 863 913 919 933 935 963 968 985 988 989",
       "98-77:5 98-48:9 77-73:5 73-72:5 72-93:5 93-83:3 83-86:3 86-96:3 96-98:8 48-41:9 41-91:9 "
       "91-93:3",
       "98", "91 93 96"},
      // A bent link entered at its corner is cut to the row it is entered along, and leads on to
      // its other arm alone. A group reached by a switch runs in the order of the switch cell's
      // side.
      {"程序049",
       "076080410905000802000030000000000000007000300680704021000090000008503100700108009", "221",
       "34 32 33 22 22 11 19 28 28 37 39 16 11",
       "112 113 162 193 223 224 283 286 324 334 342 344 346 376 396",
       "34-32:4 34-16:2 32-33:4 33-22:4 22-11:3 11-19:3 19-28:3 28-37:6 37-39:6 39-34:6 16-11:2",
       "34", ""},
      {"程序052",
       "050000200070004056934000000000002000300657090000300007006900840000078000500000009", "951",
       "52 53 59 72 75 15 24 24 23 21 13 48 44 24",
       "131 138 151 218 238 241 248 448 481 488 521 531 591 721 751",
       "52-72:1 59-48:1 72-75:1 75-15:1 15-24:1 24-23:8 23-21:8 21-13:8 13-53:1 48-44:8 44-24:8",
       "52 53 59", "13 48"},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.module);
    const Finding finding = run(expected.module, afterSingles(boardOf(expected.board)));
    // front() below needs a part. ASSERT leaves the whole test body, so a row that finds nothing
    // also stops the rows after it.
    ASSERT_FALSE(finding.empty());
    const Part& part = finding.parts.front();
    EXPECT_EQ(struck(part), expected.struck);
    EXPECT_EQ(ids(part.leadingStrike().cause), expected.cause);
    EXPECT_EQ(pattern(part), expected.pattern);
    EXPECT_EQ(links(part), expected.links);
    // 程序052 codes its pivot cells as singled out, where the other modules in the table use the
    // second set.
    const CellCode pivotCode =
        expected.module == "程序052" ? CellCode::kSingledOut : CellCode::kSecondSet;
    EXPECT_EQ(ids(cellsCoded(part, pivotCode)), expected.pivotCells);
    EXPECT_EQ(ids(cellsCoded(part, CellCode::kBivalue)), expected.bivalueCells);
  }
}

// Each board has a loop that would strike the solution if it were read as a plain ring.
TEST(DynamicLoops, SpareWhatTheForkLeavesOpen) {
  struct Case {
    std::string_view why, module, givens;
    int solution;
  };
  const Case cases[] = {
      {"the heads of the branches do not see each other", "程序107",
       "000080300034109007000040025000010000075003000810000950050070060000005010400900000", 837},
      {"a return into the fork's cell", "程序049",
       "010000070340000002089005000000470001007850003000000000070040020605300400000007310", 949},
      {"the three nodes at the fork share no house", "程序049",
       "000070800000000050002900400800004700400010030910000008006720900009008070000060210", 945},
      {"the turn does not pass the first place", "程序052",
       "050000200070004056934000000000002000300657090000300007006900840000078000500000009", 598},
      {"the entered group lies across the line", "程序047",
       "046000090000400200000301406000602007203750080000803002507000000960000000004108000", 459},
  };
  for (const Case& each : cases) {
    const Finding finding = run(each.module, afterSingles(boardOf(each.givens)));
    // A finder that fell silent would pass the next check for nothing, so the board must still
    // fire.
    EXPECT_FALSE(finding.empty()) << each.why;
    EXPECT_FALSE(strikes(finding, each.solution)) << each.why;
  }
}

TEST(GroupedCellLoop, StrikesAtTheTurnOnlyThroughHousesThatStepFiveReaches) {
  const Board board =
      boardOf("000060000080070003403050000200008000600000300000900008000002450090600001070100809");
  EXPECT_EQ(struck(run("程序049", afterSingles(board))), "565 813 835 863 864 935");
}

TEST(GroupedRegionLoop, DrawsLinesOnlyBetweenCellsThatSeeEachOtherAndThroughEveryPlace) {
  for (std::string_view givens :
       {"050000200070004056934000000000002000300657090000300007006900840000078000500000009",
        "000080300034109007000040025000010000075003000810000950050070060000005010400900000",
        "000000000000007601096000740630280900710039200000000008002504000000060010400070003"}) {
    const Finding finding = run("程序052", afterSingles(boardOf(givens)));
    ASSERT_FALSE(finding.empty()) << givens;
    for (const Part& part : finding.parts) {
      // Collects both ends of each line in the part. A singled-out cell outside this set would be
      // a place that the drawing leaves unconnected.
      CellSet joined;
      for (const Link& link : part.links) {
        EXPECT_TRUE(peers(link.from).contains(link.to)) << links(part);
        joined |= CellSet{link.from, link.to};
      }
      EXPECT_TRUE(cellsCoded(part, CellCode::kSingledOut).within(joined)) << links(part);
    }
  }
}

// In both boards 3 is confined to r2c2 and r5c2 in column 2. With r2c1 and r8c1 in column 1, the
// nodes r2c1 and r2c2 both lie in row 2, and 3 goes from r2c3 to r2c9. Adding r1c1 makes a node of
// r1c1 and r2c1 that reaches out of the row, so these seven strikes must vanish while 525 and 814
// stay.
TEST(NestedRegionLoop, StrikesAlongALineOnlyIfItHoldsBothNodes) {
  const auto struckWith = [](std::string_view exitLink) {
    return struck(run("程序048", boardWith({{1, House::row(5), "52 53 58"},
                                            {1, House::column(7), "47 77"},
                                            {1, House::box(7), "73 81 92"},
                                            {2, House::box(7), "81 92"},
                                            {3, House::column(1), exitLink},
                                            {3, House::column(2), "22 52"}},
                                           "r8c1{1234} r9c2{12} r5c2{135}")));
  };
  EXPECT_EQ(struckWith("21 81"), "233 243 253 263 273 283 293 525 814");
  EXPECT_EQ(struckWith("11 21 81"), "525 814");
}

// Three cells of row 1 share 1 and 2 and have the extras 3, 4 and 5. Suppose 3 is in neither r1c1
// nor r4c1. Then r4c5 and r4c6 hold 3 and 6, so r7c8 must take one of these, or the rectangle with
// r7c5 and r7c6 could be swapped for a second solution. That sends 4 to r1c8. Also r5c2 is 3,
// which sends 5 to r5c7. The three cells are left with just 1 and 2, which is impossible, so the
// other 3s of column 1 can go.
Finding trivalueChain(std::string_view sideBox, std::string_view roofColumn) {
  return run("程序043", boardWith({{3, House::row(4), "41 45 46"},
                                   {6, House::row(4), "45 46"},
                                   {3, House::row(7), "75 76 78"},
                                   {6, House::row(7), "75 76 78"},
                                   {4, House::column(8), roofColumn},
                                   {3, House::box(4), sideBox},
                                   {5, House::row(5), "52 57"}},
                                  "r1c1{123} r1c4{124} r1c7{125} r5c2{35}"));
}

TEST(TrivalueSetChain, ShowsItsFixedShape) {
  const Finding finding = trivalueChain("41 52", "18 78");
  ASSERT_EQ(finding.parts.size(), 1);
  const Part& part = finding.parts.front();
  // r7c8 and r5c2 come twice because the chain enters and leaves them on different digits: r7c8 on
  // 3 and 6, then 4, and r5c2 on 3, then 5.
  EXPECT_EQ(ids(part.leadingStrike().cause), "11 14 17 41 45 46 75 76 78 78 18 52 52 57");
  EXPECT_EQ(pattern(part), "113 144 175 184 413 453 456 463 466 575 753 756 763 766 783 784 786");
  EXPECT_EQ(links(part), "52-41:3 41-45:3 76-78:3 76-78:6 78-18:4 18-14:4 52-57:5 57-17:5");
  EXPECT_EQ(ids(cellsCoded(part, CellCode::kSecondSet)), "11 14 17 45 46 75 76");
  EXPECT_EQ(ids(cellsCoded(part, CellCode::kBivalue)), "52");
}

// Each call adds one place to the board that fires above and so breaks one step. With r6c3, 3 can
// avoid both r4c1 and r5c2. With r8c8, a 4 driven from r7c8 need not go to r1c8. With r2c8 it may
// land where r1c4 does not see it.
TEST(TrivalueSetChain, NeedsEveryLinkToBeStrong) {
  EXPECT_EQ(struck(trivalueChain("41 52 63", "18 78")), "") << "the side cell has a third place";
  EXPECT_EQ(struck(trivalueChain("41 52", "18 78 88")), "") << "the roof is part of a group";
  EXPECT_EQ(struck(trivalueChain("41 52", "18 28 78")), "") << "the far group is half seen";
}

// Beside the three cells above, r1c9 holds 1 of their pair and the extra of r1c4 or of r1c7, and
// so takes that cell's place with an extra of its own, 7. Where the three alone would also do (the
// first case), the four come first.
struct FourthCell {
  std::string_view fourth, bivalue;
  // The digit r5c2 has besides 3. lastLink gives its two places in row 5, so that a 3 in r5c2
  // pushes it to the other one.
  int lastDigit;
  std::string_view lastLink, cause;
};
// If 3 is in neither r1c1 nor r4c1, r1c7 loses 5 and r1c9 loses 7. The four cells of row 1 then
// have just 1, 2 and 4 between them.
constexpr FourthCell kForTheSecond{"r1c9{147}", "r5c2{35}", 5, "52 57",
                                   "11 14 17 19 41 45 46 75 76 78 78 18 52 52 57"};
// Here 4 goes to r5c4, so r1c4 loses it, and 1, 2 and 5 are left for four cells. Nothing on this
// board confines 5, so the three cells alone would not do.
constexpr FourthCell kForTheThird{"r1c9{157}", "r5c2{34}", 4, "52 54",
                                  "11 14 17 19 41 45 46 75 76 78 78 18 52 52 54"};

Board fourthCellBoard(const FourthCell& each) {
  const std::string narrowed =
      fmt::format("r1c1{{123}} r1c4{{124}} r1c7{{125}} {} {}", each.fourth, each.bivalue);
  // Column 8 confines both 4 and 7 to r1c8 and r7c8, so the step out of r7c8 can run on 7 to reach
  // r1c9.
  return boardWith({{3, House::row(4), "41 45 46"},
                    {6, House::row(4), "45 46"},
                    {3, House::row(7), "75 76 78"},
                    {6, House::row(7), "75 76 78"},
                    {4, House::column(8), "18 78"},
                    {7, House::column(8), "18 78"},
                    {3, House::box(4), "41 52"},
                    {each.lastDigit, House::row(5), each.lastLink}},
                   narrowed);
}

TEST(TrivalueSetChain, LetsAFourthCellStandInForAnExtra) {
  for (const FourthCell& each : {kForTheSecond, kForTheThird}) {
    SCOPED_TRACE(each.fourth);
    const Finding finding = run("程序043", fourthCellBoard(each));
    ASSERT_EQ(finding.parts.size(), 1);
    const Part& part = finding.parts.front();
    // These are the 3s of column 1 outside r1c1 and r4c1. The places set for box 4 have already
    // cleared r5c1 and r6c1, and those for row 7 have cleared r7c1.
    EXPECT_EQ(struck(part), "213 313 813 913");
    // The 19 in the cause shows that the four-cell form was taken, since the coded cells below
    // leave r1c9 out.
    EXPECT_EQ(ids(part.leadingStrike().cause), each.cause);
    EXPECT_EQ(ids(cellsCoded(part, CellCode::kSecondSet)), "11 14 17 45 46 75 76");
  }
}

// Columns keep their order within the stack, so houses map to houses and column 5 becomes column
// 2. The swap undoes itself, so it does not matter whether it is read as old to new or new to old.
Cell withFirstStacksSwapped(Cell cell) {
  const int column = cell.column();
  return Cell::at(cell.row(), column <= 3 ? column + 3 : (column <= 6 ? column - 3 : column));
}

// The first case with stacks 1 and 2 swapped: the core, now r1c1, has the extra 4 that r1c9
// holds, and so r1c9 takes the core's place instead.
TEST(TrivalueSetChain, LetsAFourthCellStandInForTheCoresExtra) {
  const Finding finding =
      run("程序043", withCellsMoved(fourthCellBoard(kForTheSecond), withFirstStacksSwapped));
  ASSERT_EQ(finding.parts.size(), 1);
  const Part& part = finding.parts.front();
  EXPECT_EQ(struck(part), "243 343 843 943");
  EXPECT_EQ(ids(part.leadingStrike().cause), "11 14 17 19 44 42 43 72 73 78 78 18 55 55 57");
  EXPECT_EQ(ids(cellsCoded(part, CellCode::kSecondSet)), "11 14 17 42 43 72 73");
}

}  // namespace
}  // namespace qelvani::test
