/*
 * Runs whole chain modules by name on boards built around a few strong links and bivalue cells,
 * then checks what they strike and how they present it. In the texts, "265" is digit 5 in r2c6 and
 * "15-11:5" is a line between two cells for digit 5. Causes keep the order in which the chain
 * visits its cells, so they check the path as well as the result. The later tests look at almost
 * rectangles, first as bare chain starts and then through the modules that grow chains from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "board/text.h"
#include "support/boards.h"
#include "support/firing.h"
#include "techniques/chains/almost_rectangle.h"

namespace qelvani::test {
namespace {

constexpr auto box = House::box;
constexpr auto row = House::row;
constexpr auto column = House::column;

// Cells are listed in the strike's own order, and one that the chain uses for two digits appears
// twice.
std::string cause(const Part& part) { return ids(part.leadingStrike().cause); }

TEST(Chains, EveryVariantFires) { expectEveryVariantFires("chains"); }

// On each board the module would go on to a fifteenth part, but it returns as soon as fourteen
// stand.
TEST(Chains, SomeSearchesStopAtFourteenParts) {
  const std::string rectangles =
      "073086000000300027020000080300000019000907000240000008050000030610004000000650170 "
      "073286901890305027020079080367008019080907000249003708754891030612734895938652174 "
      "474 551 554 575 576 585 596";
  for (const auto& [module, arguments, board] :
       std::initializer_list<std::tuple<const char*, Arguments, std::string>>{
           {"程序50",
            {0, 0},
            "100600003009008600068310420080000507001000900702000030017086390005100200800004005 "
            "174692853329458671568317429083001547001700982702840136217586394005170268806004715"},
           {"程序021", {0, 0}, rectangles},
           {"程序022", {2, 0}, rectangles},
       }) {
    EXPECT_EQ(run(module, boardOf(board), arguments).parts.size(), 14) << module;
  }
}

TEST(XChain, ListsAndDrawsTheChainInOrder) {
  // Column 1 joins the two rows through 11 and 41, so 15 or 46 must be 5. The four struck cells
  // see both: 26 and 36 through box 2 and column 6, 55 and 65 through column 5 and box 5.
  const Finding finding = run("程序40", boardWith({{5, row(1), "11 15"}, {5, row(4), "41 46"}}));
  ASSERT_EQ(finding.parts.size(), 1);
  EXPECT_EQ(struck(finding), "265 365 555 655");
  EXPECT_EQ(cause(finding.parts[0]), "15 11 41 46");
  EXPECT_EQ(links(finding.parts[0]), "15-11:5 11-41:5 41-46:5");
  EXPECT_EQ(pattern(finding.parts[0]), "115 155 415 465");
}

TEST(AlternatingChain, ALoopClearsTheCellsWhereItSwitchesDigit) {
  // The loop runs on 1 from 11 to 15 and returns on 2. The two cells must then hold 1 and 2
  // between them, which clears 3 from 11 and 4 from 15.
  const Finding finding =
      run("程序42", boardWith({{1, row(1), "11 15"}, {2, row(1), "11 15"}}, "r1c1{123} r1c5{124}"));
  ASSERT_EQ(finding.parts.size(), 1);
  EXPECT_EQ(struck(finding), "113 154");
  EXPECT_EQ(cause(finding.parts[0]), "11 15 15 11");
  EXPECT_EQ(links(finding.parts[0]), "11-15:1 15-11:2");
  EXPECT_EQ(finding.headline().chinese, "AIC标准链A-1(连续环1)");
}

TEST(AlternatingChain, RunsThroughGroupsAndBivalueCells) {
  // The group 11 12 is linked to 17, which passes through 39 and 33 back to the group. The loop
  // clears 5 from the rest of boxes 1 and 3, and 6 from the rest of row 3.
  const Finding finding = run("程序44", boardWith({{5, row(1), "11 12 17"}}, "r3c3{56} r3c9{56}"));
  const Part& part = finding.parts.at(0);
  EXPECT_EQ(struck(part), "215 225 235 275 285 295 315 316 325 326 346 356 366 375 376 385 386");
  EXPECT_EQ(cause(part), "11 12 17 39 33");
  EXPECT_EQ(links(part), "11-12:5 12-17:5 17-39:5 39-33:6 33-11:5");
  EXPECT_EQ(pattern(part), "115 125 175 335 336 395 396");
  EXPECT_EQ(cellsCoded(part, CellCode::kBivalue), cells("33 39"));
}

TEST(AlternatingChain, LeavesBoardsWithManyBivalueCellsAlone) {
  for (const auto& [module, limit] : {std::pair("程序43", 14), std::pair("程序45", 19)}) {
    for (int count : {limit, limit + 1}) {
      Board board;
      for (Digit digit : ~digits("12")) {
        // Leaves only 1 and 2 in the first count cells: nth counts from 0, and subtracting the
        // cells after that one keeps it and those before it.
        board.strike(digit, kCells - kCells.after(kCells.nth(count - 1)));
      }
      // At the limit the module must still find something; one cell more and it must return
      // nothing.
      EXPECT_EQ(run(module, board).empty(), count > limit) << module;
    }
  }
}

TEST(XyChain, APairStrikesInItsWholeHouseAndALoopAlongItsLines) {
  const Finding pair = run("程序41", boardOf("r1c1{12} r1c5{12}"));
  ASSERT_EQ(pair.parts.size(), 2);
  EXPECT_EQ(struck(pair.parts[0]), "122 132 142 162 172 182 192");

  const Finding loop = run("程序41", boardOf("r1c1{12} r1c2{23} r5c2{34} r5c1{14}"));
  ASSERT_EQ(loop.parts.size(), 1);
  EXPECT_EQ(cause(loop.parts[0]), "11 51 52 12");
  EXPECT_EQ(links(loop.parts[0]), "11-51:1 51-52:4 52-12:3 12-11:2");
  // The link on 2 between 12 and 11 lies in row 1, so 19 loses 2. Cell 33 sees both through box 1
  // but keeps its 2, since a loop strikes along lines only.
  EXPECT_TRUE(strikes(loop, 192));
  EXPECT_FALSE(strikes(loop, 332));
}

TEST(XyChain, TheLastPartGathersAllLaterChains) {
  // Nine pairs, one to a row, give two chains each, as the single pair did in the test before.
  // Fourteen chains get a part of their own and the fifteenth part takes the remaining four, so
  // strikes from both rows 8 and 9 appear in it.
  const Finding finding = run("程序41", boardOf("r1c1{12} r1c4{12} r2c2{34} r2c5{34} r3c3{56} "
                                                "r3c6{56} r4c1{34} r4c4{34} r5c2{56} r5c5{56} "
                                                "r6c3{12} r6c6{12} r7c1{56} r7c4{56} r8c2{12} "
                                                "r8c5{12} r9c3{34} r9c6{34}"));
  ASSERT_EQ(finding.parts.size(), 15);
  const std::string last = struck(finding.parts.back());
  EXPECT_TRUE(last.ends_with("993 994")) << last;
  EXPECT_NE(last.find("891 892"), last.npos) << last;
}

TEST(TrivalueHub, TheBranchesFollowTheDigitsOfTheTarget) {
  // The hub 55 is 1, 2 or 3, and 11 must lose 3 in all three cases. With 1, column 1 puts 1 in 11;
  // with 3, column 2 puts 3 in 22. With 2, 88 becomes 2, which leaves 4 for 87 and 1 for 84, and
  // row 1 then puts 1 in 11.
  const auto hubWith = [](const std::string& relay) {
    return run("程序62", boardWith({{1, column(1), "11 51"},
                                    {1, row(1), "11 14"},
                                    {3, column(2), "22 52"},
                                    {2, column(8), "58 88"}},
                                   "r5c5{123} r1c1{13} " + relay));
  };
  const Finding finding = hubWith("r8c7{24} r8c4{124}");
  ASSERT_EQ(struck(finding), "113");
  EXPECT_EQ(cause(finding.parts[0]), "55 51 11 52 22 58 88 87 84 14 11");
  EXPECT_EQ(links(finding.parts[0]),
            "55-51:1 51-11:1 55-52:3 52-22:3 55-58:2 58-88:2 88-84:2 84-14:1 14-11:1");
  // With 3 and 4 in the relay cells, a 2 at 88 has no effect on 87 and the third branch breaks.
  EXPECT_TRUE(hubWith("r8c7{34} r8c4{134}").empty());
}

TEST(WeakAls, StopsAtTheDirectTestWhereTheOutletsMeet) {
  // If 11 is 1, column 4 puts 1 in 54. If 11 is 2, column 5 leaves 2 to 45 or 55, in the same box
  // as 54. Either way 54 cannot be 2.
  const Finding finding =
      run("程序53", boardWith({{1, column(4), "14 54"}, {2, column(5), "15 45 55"}}, "r1c1{12}"));
  ASSERT_EQ(finding.parts.size(), 1);
  EXPECT_EQ(struck(finding), "542");
  EXPECT_EQ(cause(finding.parts[0]), "11 14 54 15 45 55");
  EXPECT_EQ(links(finding.parts[0]), "14-54:1 15-45:2 45-55:2");
  EXPECT_EQ(cellsCoded(finding.parts[0], CellCode::kAmber), cells("11"));
  EXPECT_EQ(cellsCoded(finding.parts[0], CellCode::kSecondSet), row(1).cells() - cells("11"));
}

TEST(BurredNakedPair, ALoopAlsoLocksTheOtherDigitOfThePair) {
  // Either 11 and 15 share 1 and 2, or 15 is 3, 19 is 1 and 11 is 2. The three cells use up 1, 2
  // and 3 in both cases, so the rest of the row loses all three digits.
  const Finding finding = run("程序56", boardOf("r1c1{12} r1c5{123} r1c9{13}"));
  const Part& part = finding.parts.at(0);
  EXPECT_EQ(struck(part),
            "121 122 123 131 132 133 141 142 143 161 162 163 171 172 173 181 182 183");
  EXPECT_EQ(links(part), "15-19:3 19-11:1");
  EXPECT_EQ(cellsCoded(part, CellCode::kSecondSet), cells("11 15"));
}

TEST(BurredHiddenTriple, ANakedPairStrikesOnlyWhatTheTripleHasNoRoomFor) {
  const auto struckWith = [](const std::string& nakedPair) {
    return struck(run(
        "程序58", boardWith({{1, row(1), "11 12 17"}, {2, row(1), "11 14"}, {3, row(1), "12 14"}},
                            "r7c7{15} " + nakedPair)));
  };
  // Without 1 at 17, the triple 11 12 14 leaves no room for 4 or 6 in 11. With it, 77 is 5 and 71
  // falls to {46}, a naked pair with 51 that takes the same digits from 11.
  EXPECT_EQ(struckWith("r7c1{456} r5c1{46}"), "114 116");
  // Here the pair would be 3 and 4 in column 2, but the triple may put 3 in 12, and no strike is
  // expected.
  EXPECT_EQ(struckWith("r7c2{345} r5c2{34}"), "");
}

TEST(BurredHiddenPair, ThePairKeepsItsSecondDigitEvenWithAThird) {
  const auto struckWith = [](const std::string& lastCell) {
    return struck(
        run("程序60",
            boardWith({{1, row(1), "11 12 17"}, {2, box(1), "11 12"}, {3, box(1), "11 12 33"}},
                      "r7c7{14} " + lastCell)));
  };
  // If 1 and 2 fill 11 and 12, there is no room for 3 in 11. If 17 is 1 instead, 77 is 4 and 71 is
  // 3, which also removes it. When 71 ends as 2, it attacks a digit the pair may need in 11.
  EXPECT_EQ(struckWith("r7c1{34}"), "113");
  EXPECT_EQ(struckWith("r7c1{24}"), "");
}

TEST(RegionForcingChain, StrikesOnlyTheTarget) {
  // The target is 1 in 85. From 15 the 1 removes it directly; from 19 it makes 59 a 4 and 55 a 1;
  // from 11 it makes 41 a 2 and 71 a 3, so that 82 loses 3 and 85 must take it.
  const Finding finding = run("程序61", boardWith({{1, row(1), "11 15 19"}, {3, row(8), "82 85"}},
                                                  "r4c1{12} r7c1{123} r5c5{14} r5c9{14}"));
  ASSERT_EQ(struck(finding), "851");
  EXPECT_EQ(links(finding.parts[0]),
            "11-15:1 15-19:1 11-41:1 15-85:1 71-82:3 82-85:3 85-55:1 55-59:4 59-19:1");
  EXPECT_EQ(cellsCoded(finding.parts[0], CellCode::kSingledOut), cells("11 15 19"));
}

// "type:cell.digit=cell.digit" for each start.
std::string rectangleStarts(const Board& board) {
  const auto text = [](const chains::ChainEnd& end) {
    return std::to_string(end.cell.id()) + "." + std::to_string(end.digit.value());
  };
  std::string starts;
  chains::forEachAlmostRectangle(board, [&](const chains::AlmostRectangle& start) {
    starts += starts.empty() ? "" : " ";
    // Only the last character of the trimmed name is kept, so a type must be a single figure and a
    // name must not be blank.
    starts += std::string(trimmed(start.names.english)).back();
    starts += ":" + text(start.endB) + "=" + text(start.endA);
  });
  return starts;
}

TEST(AlmostRectangle, LinksTheTwoThingsThatKeepItFromBeingDeadly) {
  const std::string triples = "r1c1{123} r1c2{123} ";
  const std::string oneExtra = "r1c1{12} r1c2{123} ";
  const std::string pairs = "r1c1{12} r1c2{12} ";
  // The corners are 11, 12, 41 and 42 with digits 1 and 2. In the first case, without a 3 above,
  // 42 has to be 4. The empty results are those where one side cannot be a single node: two extra
  // digits in 41, or a 2 outside the corners in both 43 and 47.
  for (const auto& [board, starts] : std::initializer_list<std::pair<Board, const char*>>{
           {boardOf(triples + "r4c2{124} r4c1{12}"), "1:11.3=42.4"},
           {boardOf(triples + "r4c2{124} r4c1{124}"), "2:11.3=42.4 2:41.4=12.3"},
           {boardWith({{1, box(4), "41 42"}, {2, row(4), "41 42 48 49"}}, triples + "r4c2{1245}"),
            "3:11.3=48.2"},
           {boardOf(oneExtra + "r4c2{12} r4c1{124}"), "7:12.3=41.4 7:41.4=12.3"},
           {boardOf(oneExtra + "r4c2{12} r4c1{1245}"), ""},
           {boardWith({{1, row(4), "41 42"}, {2, row(4), "41 42 47"}}, oneExtra), "8:12.3=47.2"},
           {boardWith({{1, row(4), "41 42"}, {2, row(4), "41 42 43 47"}}, oneExtra), ""},
           {boardOf(pairs + "r4c2{1234} r4c1{123}"), "9:41.3=42.4"},
           {boardWith({{1, box(4), "41 42 53"}, {2, row(4), "41 42 47"}}, pairs), "5:53.1=47.2"},
       }) {
    EXPECT_EQ(rectangleStarts(board), starts);
  }
}

TEST(AlmostRectangle, ChainsGrowFromTheFirstElevenStartsOnly) {
  const Board board = boardOf(
      "050002040600004003004790500430000900001080600002000054005048200700100005040200090 "
      "050002049600004023204793500430020900501480632002000054005048200720100405040200390 "
      "651 677 997");
  const std::string starts = rectangleStarts(board);
  // Without a twelfth start, the strikes below would prove nothing about the limit.
  ASSERT_GT(std::ranges::count(starts, ' ') + 1, 11) << starts;
  // The twelfth would strike 646 too.
  EXPECT_EQ(struck(run("程序021", board)), "118 388 628");

  // Here the eleventh start is the last, and the loop that grows from it heads the finding.
  const Board eleven = afterSingles(
      boardOf("307000810000060000050001300009005000400090005000000078002009067010230000605000000"));
  ASSERT_EQ(std::ranges::count(rectangleStarts(eleven), ' ') + 1, 11);
  const Finding finding = run("程序021", eleven);
  EXPECT_EQ(struck(finding), "124 196 228 336 394 428 538 563 626 633 652 662 664");
  EXPECT_EQ(finding.headline().chinese, "AUR环(p250-2)(不连续环2)");
}

TEST(AlmostRectangle, BothModulesShowALockedRectangleAlike) {
  // The rectangle forces 1 at 47 or 2 at 48, and so 5 at 77 or at 28. The struck cells see both of
  // those.
  const Board board = boardWith({{1, row(4), "41 42 47"}, {2, row(4), "41 42 48"}},
                                "r1c1{12} r1c2{12} r7c7{15} r2c8{25}");
  for (const char* module : {"程序021", "程序022"}) {
    const Part part = run(module, board, {2, 0}).parts.at(0);
    EXPECT_EQ(struck(part), "175 275 375 785 885 985");
    EXPECT_EQ(cause(part), "11 12 42 41 47 48 28 77");
    EXPECT_EQ(links(part), "41-47:1 41-48:2 48-28:2 47-77:1");
    EXPECT_EQ(pattern(part), "111 112 121 122 282 285 411 412 421 422 471 482 771 775");
    EXPECT_EQ(cellsCoded(part, CellCode::kSecondSet), cells("11 12 41 42"));
  }
}

TEST(AlmostAvoidableRectangle, NeedsCornersThatWereNotGiven) {
  const auto findWith = [](const std::string& corner) {
    // If 42 is 1, 11 must be 2, or the corners could swap 1 and 3. If it is not, 47 is 1 and 77 is
    // 2. So 17 and 71, which see both 11 and 77, lose 2.
    return run("程序023",
               boardWith({{1, row(4), "42 47"}}, "r1c1{12} r1c2=3 r4c2{145} r7c7{12} " + corner));
  };
  const Finding finding = findWith("r4c1=3");
  ASSERT_EQ(struck(finding), "172 712");
  EXPECT_EQ(links(finding.parts[0]), "42-47:1 47-77:1");
  EXPECT_EQ(finding.parts[0].marks[Cell::at(4, 1)].colourClass, ColourClass::kFirst);
  // A given corner cannot take part in a swap, so the argument falls away.
  EXPECT_TRUE(findWith("r4c1:3").empty());
}

}  // namespace
}  // namespace qelvani::test
