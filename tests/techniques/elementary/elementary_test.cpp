#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/boards.h"
#include "support/firing.h"
#include "techniques/elementary/elementary.h"

namespace qelvani::test {
namespace {

// Words for boardOf(): within the house, each of the digits keeps just these places.
std::string only(std::string_view values, House house, std::string_view places) {
  const CellSet kept = ~house.cells() | cells(places);
  std::string words;
  for (char value : values) {
    words += fmt::format(" {}@", value);
    for (Cell cell : kCells) {
      if (kept.contains(cell)) words += std::to_string(cell.column());
      if (cell.column() == 9) words += '/';
    }
  }
  return words + ' ';
}

constexpr auto box = House::box;
constexpr auto row = House::row;
constexpr auto column = House::column;

// "12: 11 14; 3: 27" as struck() and pattern() write it: "111 112 141 142 273".
std::string spelledOut(std::string_view groups) {
  std::vector<Candidate> candidates;
  while (!groups.empty()) {
    const std::string_view group = groups.substr(0, groups.find("; "));
    const std::size_t colon = group.find(':');
    for (Cell cell : cells(group.substr(colon + 1))) {
      for (Digit digit : digits(group.substr(0, colon))) candidates.push_back({cell, digit});
    }
    groups.remove_prefix(std::min(group.size() + 2, groups.size()));
  }
  std::ranges::sort(candidates);
  return tools::toText(candidates);
}

// A board with one find, and all that is shown of it.
struct Lesson {
  std::string_view module;
  std::string board;
  std::string_view struck;
  std::string_view cause;
  std::string_view pattern{};
  std::string_view codedCells{};
  CellCode code = CellCode::kBivalue;
};

Part expectTaught(const Lesson& lesson) {
  SCOPED_TRACE(fmt::format("{} {}", lesson.module, lesson.board));
  const Finding finding = run(lesson.module, boardOf(lesson.board));
  EXPECT_EQ(finding.parts.size(), 1);
  if (finding.empty()) return {};
  const Part& part = finding.parts.front();
  EXPECT_EQ(struck(part), spelledOut(lesson.struck));
  EXPECT_EQ(ids(part.leadingStrike().cause), lesson.cause);
  EXPECT_EQ(pattern(part), spelledOut(lesson.pattern));
  EXPECT_EQ(ids(cellsCoded(part, lesson.code)), lesson.codedCells);
  return part;
}

void expectAllTaught(std::initializer_list<Lesson> lessons) {
  for (const Lesson& lesson : lessons) expectTaught(lesson);
}

bool findsNothing(std::string_view module, const std::string& board) {
  return run(module, boardOf(board)).empty();
}

CellSet violetCells(const Part& part, int digit) {
  return kCells.where([&](Cell cell) { return part.marks[cell].coloured.contains(Digit(digit)); });
}

TEST(Elementary, EveryVariantFires) { expectEveryVariantFires("elementary"); }

TEST(LockedCandidates, ClearTheRestOfTheOtherHouse) {
  expectAllTaught({
      {"程序14", only("5", box(1), "11 12"), "5: 14 15 16 17 18 19", "11 12"},
      {"程序14", only("5", column(1), "11 21 31"), "5: 12 13 22 23 32 33", "11 21 31"},
  });
}

TEST(LockedCandidates, PassOverAHouseThatHasJustLostAPlace) {
  const std::string board = only("5", box(1), "11 12") + only("5", box(2), "14 25 26");
  const Finding finding = run("程序14", boardOf(board));
  ASSERT_EQ(finding.parts.size(), 2);
  EXPECT_EQ(ids(finding.parts[1].leadingStrike().cause), "37 38 39");  // Not 25 26.
}

TEST(LockedCandidates, GatherTheFindsPastTheFifteenthIntoIt) {
  // Two digits a box, each on its own row, and the other boxes of the band free of both.
  std::string board;
  for (House home : kBoxes) {
    const int top = home.cells().first().row();
    const int left = home.cells().first().column();
    const int digit = 2 * ((left - 1) / 3) + 1;
    for (int offset : {0, 1}) {
      board += only(std::to_string(digit + offset), home,
                    fmt::format("{0}{1} {0}{2}", top + offset, left, left + 1));
    }
  }
  const Finding finding = run("程序14", boardOf(board));
  ASSERT_EQ(finding.parts.size(), 15);
  EXPECT_TRUE(strikes(finding, 866));  // By the last box's second digit.
}

TEST(Subsets, AreGrownFromTheirFirstCellOrDigit) {
  const Part triple =
      expectTaught({"程序15", "r1c1{57} r1c2{25} r2c1{27}", "257: 13 22 23 31 32 33", "11 12 21"});
  EXPECT_EQ(triple.leadingStrike().digit, Digit(5));
  expectAllTaught({
      {"程序15", "r1c1{12} r1c4{13} r1c7{24} r1c9{34}", "1234: 12 13 15 16 18", "11 14 17 19"},
      {"程序15", "r1c1{123} r1c4{124} r1c7{34} r1c9{14}", "1234: 12 13 15 16 18", "11 14 17 19"},
      {"程序15", "r1c1{1234} r1c4{12} r1c7{234} r1c9{34}", "1234: 12 13 15 16 18", "11 14 17 19"},
      // The triple from the first cell is dropped for the pair inside it.
      {"程序15", "r1c1{123} r1c4{12} r1c7{12}", "12: 11 12 13 15 16 18 19", "14 17"},
      {"程序16", only("47", row(3), "32 36"), "1235689: 32 36", "32 36"},
      {"程序16",
       only("2", row(1), "11 12 17") + only("5", row(1), "11 12 14") + only("8", row(1), "12 14") +
           only("9", row(1), "11 17"),
       "13467: 11 12 14 17", "11 12 17 14"},
      {"程序16",
       only("1", row(1), "11 12 14 17") + only("2", row(1), "11 12 14") +
           only("3", row(1), "11 17") + only("4", row(1), "14 17"),
       "56789: 11 12 14 17", "11 12 14 17"},
  });
}

TEST(Subsets, FourDigitsOnFiveCellsAreNoHiddenQuad) {
  EXPECT_TRUE(findsNothing("程序16", only("12", row(1), "11 14 17") +
                                         only("3", row(1), "11 14 18") +
                                         only("4", row(1), "11 14 19")));
}

TEST(Subsets, NakedOnesStopAtTheLimitAndHiddenOnesGatherInTheLastPart) {
  std::string naked = "r1c7{89} r1c8{89}";
  std::string hidden = only("89", row(1), "17 18") + only("89", column(9), "49 79");
  for (int line = 1; line <= 9; ++line) {
    const int offset = (line - 1) % 3;
    const std::string_view pair = std::array{"12", "34", "56"}[(offset + (line - 1) / 3) % 3];
    naked += fmt::format(" r{0}c{1}{{{3}}} r{0}c{2}{{{3}}}", line, offset + 1, offset + 4, pair);
    if (line > 1)
      hidden += only(pair, row(line), fmt::format("{0}{1} {0}{2}", line, offset + 1, offset + 4));
  }
  const Finding nine = run("程序15", boardOf(naked));
  EXPECT_EQ(nine.parts.size(), 9);
  EXPECT_FALSE(strikes(nine, 993));

  Board board = boardOf(naked);
  Recorder firstOnly(board, 1);
  elementary::findNakedSubsets(board, firstOnly);
  EXPECT_EQ(struck(firstOnly.finding()), struck(nine.parts.front()));

  const Finding gathered = run("程序16", boardOf(hidden));
  ASSERT_EQ(gathered.parts.size(), 9);
  EXPECT_EQ(gathered.parts.back().struckCells(), cells("49 79 93 96"));
}

TEST(Wings, ShowTheirCellsInTheOrderOfTheArgument) {
  const Part linked = expectTaught({"程序31", "r1c1{12} r7c5{12}" + only("1", row(4), "41 45"),
                                    "2: 15 71", "45 41 11 75", "12: 11 75; 1: 41 45"});
  EXPECT_EQ(links(linked), "41-45:1");
  expectAllTaught({
      // In one band, the rest of each wing's box on the other's row.
      {"程序31", "r1c1{12} r3c7{12}" + only("1", row(6), "61 67"), "2: 17 18 19 31 32 33",
       "67 61 11 37", "12: 11 37; 1: 61 67"},
      // Through a column, in different stacks.
      {"程序31", "r1c1{12} r5c7{12}" + only("1", column(4), "14 54"), "2: 17 51", "54 14 11 57",
       "12: 11 57; 1: 14 54"},
      // The first find leaves r7c1 with the pair of r2c3. Wings keep the pairs they had at the
      // start, so these two make no second find.
      {"程序31",
       "r1c1{12} r7c5{12} r2c3{34} r7c1{234}" + only("1", row(4), "41 45") +
           only("3", row(5), "51 53"),
       "2: 15 71", "45 41 11 75", "12: 11 75; 1: 41 45"},
      {"程序32", "r1c1{12} r4c5{123}" + only("1", row(4), "41 45") + only("2", column(5), "45 75"),
       "2: 71", "11 45 41 75", "12: 11 45; 1: 41; 2: 75"},
      {"程序19", "r1c1{123} r1c5{12} r2c2{13}", "1: 12 13", "15 22 11", "1: 11 15 22"},
      {"程序19", "r1c1{234} r1c3{124} r1c5{12} r2c2{13}", "1: 12", "15 22 11 13", "1: 11 13 15 22"},
      {"程序20", "r1c1{12} r1c4{1234} r2c4{13} r2c5{14}", "1: 15 16", "11 14 24 25",
       "1: 11 14 24 25"},
      {"程序20", "r1c1{12} r1c4{234} r2c4{13} r2c5{14}", "1: 21 22 23", "11 14 24 25",
       "1: 11 14 24 25"},
      {"程序20", "r1c1{12} r1c4{23} r1c7{12345} r2c7{15} r2c8{14}", "1: 18 19", "11 14 17 28 27",
       "1: 11 14 17 27 28"},
      {"程序20", "r1c1{12} r1c2{23} r1c4{2345} r2c4{14} r2c5{15}", "1: 15 16", "11 12 14 24 25",
       "1: 11 12 24 25"},
  });
}

TEST(Wings, AHubThatHasTheStruckDigitStillNeedsAWingForItsFourth) {
  const std::string board = "r1c1{12} r1c2{23} r1c4{1234} r2c4{15}";
  EXPECT_TRUE(findsNothing("程序20", board));
  expectTaught({"程序20", board + " r2c5{14}", "1: 15 16", "11 12 14 24 25", "1: 11 12 24 25"});
}

TEST(Wings, ABentHubMustLackTheStruckDigit) {
  EXPECT_TRUE(findsNothing("程序20", "r1c1{12} r1c4{134} r2c4{13} r2c5{14}"));
}

TEST(Wings, TheNinthXyzWingHasNoPatternAndNoName) {
  std::string board;
  for (int line = 1; line <= 9; ++line) {
    const int stack = (line - 1) % 3;
    const int first = 3 * stack + 1;  // The box's first column, and the wings' shared digit.
    board +=
        fmt::format("r{0}c{1}{{{1}{2}{3}}} r{0}c{4}{{{1}{2}}} r{5}c{2}{{{1}{3}}} ", line, first,
                    first + 1, first + 2, (first + 4) % 9 + 1, line - stack + (stack + 1) % 3);
  }
  const Finding finding = run("程序19", boardOf(board));
  ASSERT_EQ(finding.parts.size(), 9);
  EXPECT_EQ(finding.parts[7].names.english, "英文名： XYZ-Wing 1");
  EXPECT_EQ(finding.parts[8].names.english, "");
  EXPECT_EQ(pattern(finding.parts[8]), "");
}

TEST(FixedArrangements, StrikeWhatWouldEmptyACell) {
  expectAllTaught({
      {"程序38", "r1c1{12} r1c4{13} r2c5{14} r2c1{234}", "3: 24", "11 14 25 21 24",
       "3: 11 14 21 25"},
      // The target must have the start's higher digit.
      {"程序38", "r1c1{12} r1c4{13} r2c5{14} r2c1{234} r2c4{3567}", "3: 26", "11 14 25 21 26",
       "3: 11 14 21 25"},
      // r5c4 was an elbow for r1c4 before, so it is not the target now.
      {"程序38", "r1c4{24} r4c1{12} r4c4{13} r5c5{14} r5c1{234} r5c4{23}", "3: 56",
       "41 44 55 51 56", "3: 41 44 51 55"},
      {"程序37", "r1c1{12} r1c4{13} r1c7{234} r1c8{145} r2c7{15}", "1: 19", "11 14 17 18 27",
       "1: 11 14 18 27"},
      {"程序024", "r1c1{12} r5c4{12}" + only("12", box(2), "14 15 16 24 34"),
       "12: 12 13 14 17 18 19 44 64 74 84 94", "11 54 11 15 16 24 34 54", "12: 11 15 16 24 34 54",
       "11 54"},
  });
  // r9c8 was a flank for r7c5 before, so it is not the target of r8c1 now.
  const std::string flankedBefore =
      "005090070000300600203000004730000010000007590000128000090001000000000840000486000 "
      "005892070987314600213765984738549216000637598009128437894201060006903840300486009 895";
  EXPECT_TRUE(findsNothing("程序38", flankedBefore));
}

TEST(FixedArrangements, AChainStartsInTheBoxOfItsLinesFirstBivalueCell) {
  // r1c1 starts nothing, so the chain from r1c5 is never tried.
  EXPECT_TRUE(findsNothing("程序37", "r1c1{13} r1c4{19} r1c5{12} r1c7{234} r1c8{145} r2c7{15}"));
}

TEST(FixedArrangements, ACrossingBoxNeedsMoreThanFourEmptyCells) {
  const std::string fiveEmpty =
      "r1c1{12} r5c4{12} r2c5=3 r2c6=4 r3c5=5 r3c6=6" + only("12", box(2), "14 15 16 24 34");
  EXPECT_TRUE(strikes(run("程序024", boardOf(fiveEmpty)), 171));
  EXPECT_TRUE(findsNothing("程序024", fiveEmpty + " r1c4=7"));
}

TEST(AlmostLockedPair, FillsItsOuterCellsInEveryWay) {
  expectAllTaught({
      {"程序30", "r1c1{12}" + only("12", box(3), "17 18 27"), "12: 12 13 14 15 16; 3456789: 27",
       "11 17 18 27", "12: 17 18", "11"},
      // A third digit is left to the segment.
      {"程序30", "r1c1{12}" + only("12", box(3), "17 18 19 27") + only("3", box(3), "17 18 27"),
       "123: 12 13 14 15 16; 3456789: 27", "11 17 18 19 27", "123: 17 18 19", "11"},
      // A confined digit fills one of two outer cells.
      {"程序30", "r1c1{12}" + only("12", box(3), "17 18 27 38") + only("3", box(3), "27 38"),
       "12: 12 13 14 15 16; 456789: 27 38", "11 17 18 27 38", "12: 17 18; 3: 27 38", "11"},
      // A segment cell turns outer cell.
      {"程序30",
       "r1c1{12} r1c7{125} r1c8{125} r1c9{134} r2c7{134} r3c8{234}" +
           only("1234", box(3), "17 18 19 27 38"),
       "12: 12 13 14 15 16; 1: 19", "11 17 18 19 27 38", "12: 17 18; 34: 19 27 38", "11"},
      // A cell without the pair is borrowed.
      {"程序30",
       "r1c1{12} r2c7{1234} r3c7{1234}" + only("12", box(3), "17 18 27 37") +
           only("34", box(3), "27 37 29"),
       "12: 12 13 14 15 16; 56789: 29", "11 17 18 27 37 29", "12: 17 18; 34: 27 29 37", "11"},
  });
}

TEST(AlmostLockedTriple, ClearsTheLineAndTheBox) {
  expectAllTaught({
      {"程序33", "r1c1{12} r1c4{1234} r1c5{1234} r1c6{56789} r2c4{34}",
       "12: 12 13 17 18 19; 34: 25 26 34 35 36", "11 14 15 24", "12: 11 14 15"},
      {"程序33", "r1c1{12} r1c4{1235} r1c5{1245} r1c6{345} r2c4{34}",
       "125: 12 13 17 18 19; 345: 25 26 34 35 36", "11 14 15 16 24", "125: 11 14 15 16"},
      {"程序33",
       "r7c1{12} r7c2{23} r7c4{1246} r7c5{2356} r7c6{13456} r8c4{47} r9c4{57}" +
           only("6", row(7), "74 75 76") + only("6", box(8), "74 75 76"),
       "123: 73 77 78 79; 457: 85 86 95 96", "71 72 74 75 76 84 94", "123: 71 72; 1236: 74 75 76"},
  });
}

TEST(AlmostLockedTriple, AThirdLineDigitEndsThePassOfSingleBases) {
  const std::string later = "r7c1{67} r7c4{6789} r7c5{6789} r7c6{1234} r8c4{89}";
  const std::string earlier = "r1c1{12} r1c4{1235} r1c5{1245} r1c6{345} r2c4{34} ";
  EXPECT_TRUE(strikes(run("程序33", boardOf(later)), 726));
  EXPECT_FALSE(strikes(run("程序33", boardOf(earlier + later)), 726));
}

TEST(Fusions, StrikeInsideTheirPatternToo) {
  const std::string spread = only("12", row(1), "11 14 15");
  expectAllTaught({
      {"程序34", spread + "r2c4{13} r3c4{23}", "3456789: 11; 123: 25 26 35 36", "11 14 15 24 34",
       "12: 11 14 15; 123: 24 34"},
      {"程序34", spread + "r2c4{12}", "3456789: 11; 12: 25 26 34 35 36", "11 14 15 24",
       "12: 11 14 15 24"},
      // The hidden pair goes before the bivalue cell.
      {"程序34", spread + "r2c4{12} r1c4{1234} r1c5{1234}" + only("34", box(2), "14 15 26"),
       "3456789: 11; 1256789: 26", "11 14 15 26", "12: 11 14 15"},
      {"程序35",
       "r1c1{1234} r1c2{1234} r1c3{1234} r1c4{123567} r1c5{123567} r1c6{123567} r2c4{1567} "
       "r3c4{1567}",
       "234: 17 18 19; 1567: 25 26 35 36; 1: 14 15 16 21 22 23 31 32 33", "11 12 13 14 15 16 24 34",
       "1234: 11 12 13 14 15 16 24 34"},
      {"程序35",
       "r1c1{12345} r2c1{12345} r3c1{12345} r1c2{126} r1c3{126} r1c4{16} r1c7{26} r5c1{12}" +
           only("6", row(1), "12 13 14 17"),
       "345: 22 23 32 33; 12: 11 15 16 18 19", "11 12 13 14 17 21 31 51",
       "126: 11 12 13 14 17 21 31 51"},
      {"程序36",
       "r1c7{12} r1c4{12345} r1c5{1345} r1c6{2345} r2c4{346} r3c4{456} r4c4{16} r7c4{26}" +
           only("6", column(4), "24 34 44 74"),
       "12: 11 12 13 14 18 19 54 64 84 94; 345: 25 26 35 36", "17 14 15 16 24 34 44 74",
       "12: 14 15 16 17 24 34 44 74"},
  });
}

TEST(Colouring, ShowsOneColourAsThePatternAndTheOtherViolet) {
  const std::string cluster =
      only("5", row(1), "11 15") + only("5", column(5), "15 45") + only("5", row(4), "45 48");
  expectTaught({"程序055", cluster + only("5", column(8), "48 78") + only("5", row(7), "72 78"),
                "5: 22 32 81 91", "11 15 45 48 72 78", "5: 11 45 78"});

  const Part multi = expectTaught({"程序055",
                                   cluster + only("5", column(9), "59 89") +
                                       only("5", row(8), "82 89") + only("5", column(2), "62 82"),
                                   "5: 51 61", "11 15 45 48 59 62 82 89", "5: 11 45 59 82", "62 89",
                                   CellCode::kSecondSet});
  EXPECT_EQ(violetCells(multi, 5), cells("15 48 62 89"));

  const Part medusa =
      expectTaught({"程序056",
                    "r1c1{12}" + only("1", row(1), "11 15") + only("1", column(5), "15 45") +
                        only("2", column(1), "11 41") + only("2", row(4), "41 45"),
                    "3456789: 45", "11 15 41 45", "1: 11 45; 2: 41", "45", CellCode::kSecondSet});
  EXPECT_EQ(violetCells(medusa, 1), cells("15"));
  EXPECT_EQ(violetCells(medusa, 2), cells("11 45"));
}

TEST(Colouring, AMedusaTrapGoesBeforeACellOfBothColours) {
  // r4c5 has 1 and 2 in opposite colours, as above; r5c1 sees 1 in both, at r1c1 and r5c6.
  const std::string square = "r1c1{12}" + only("1", row(1), "11 15") +
                             only("1", column(5), "15 45") + only("2", column(1), "11 41") +
                             only("2", row(4), "41 45");
  EXPECT_EQ(struck(run("程序056", boardOf(square + only("1", box(5), "45 56")))), "511");
}

TEST(Colouring, AMedusaCellWhoseOtherDigitIsUnlinkedPassesNothingOn) {
  // r4c1 takes a colour for 2 from r1c1. Its 3 has no strong link, so its 2 does not go on to r4c2,
  // from where it would trap 2 in the rest of row 4.
  EXPECT_TRUE(findsNothing(
      "程序056", "r1c1{12} r4c1{23}" + only("1", row(1), "11 15") + only("1", column(5), "15 45") +
                     only("2", column(1), "11 41") + only("2", box(4), "41 42")));
}

// The digit can be placed on 14 21 38 43 72 89 95.
TEST(Colouring, ThreeLeavesInTheSharedBoxSetNoFalseTrap) {
  EXPECT_TRUE(findsNothing("程序055", "5@49/1458/1289/13/-/-/24/2389/15"));
}

TEST(OverlappingLines, ListTheirPatternsFromTheBoxOutwards) {
  const std::string line = only("5", row(1), "11 12 17");
  expectAllTaught({
      {"程序47", only("5", box(1), "11 12 13 21 31") + only("5", row(7), "71 75"), "5: 15",
       "11 12 13 21 31 71 75", "5: 11 12 13 21 31 71 75"},
      {"程序47", line + only("5", column(1), "11 21 41") + only("5", row(5), "52 53 57"),
       "5: 22 23 32 33", "11 12 17 21 41 52 57 53", "5: 11 12 17 21 41 52 53 57"},
      {"程序47",
       line + only("5", column(1), "11 21 41 51") + "r4c2{568} r4c3{56}" +
           only("8", column(7), "17 47"),
       "5: 22 23 32 33", "11 12 17 21 41 51 43 42 47",
       "5: 11 12 17 21 41 42 43 47 51; 8: 17 42 47"},
      // The second try, through the box's row, where r1c7 and r7c7 link. Without it the rows would
      // strike 6 from r1c5 first.
      {"程序47",
       only("5", box(1), "11 12 13 21 31") + only("5", column(7), "17 77") +
           only("6", box(1), "11 12 13 21 31") + only("6", row(7), "71 75"),
       "5: 71", "11 12 13 17 21 31 77", "5: 11 12 13 17 21 31 77"},
      {"程序47", "r1c1{12} r1c5{123} r2c2{13}" + only("3", row(4), "42 45"),
       "2: 12 13 14 16 17 18 19", "11 15 22 42 45", "2: 11 15; 3: 15 22 42 45"},
  });
}

TEST(Guardians, BreakALoopOfFive) {
  const std::string loop = only("5", box(1), "11 12 23") + only("5", row(1), "11 12 15") +
                           only("5", column(5), "15 45 75");
  expectAllTaught({
      // The first post's corner has too many places; the second is judged on its own guardians.
      {"程序46", loop + only("5", column(3), "23 43 73") + only("5", row(7), "73 75"), "5: 41",
       "11 12 23 15 43 73 75 45", "5: 11 12 15 23 43 45 73 75", "11 43 45", CellCode::kSingledOut},
      // The gate could stand on the first place's row or the second's column. The row comes first,
      // so the gate is r1c5 and the post r7c2, and not the other way round.
      {"程序46",
       only("5", box(1), "11 12 22") + only("5", row(1), "11 12 15") +
           only("5", column(2), "12 22 72") + only("5", row(7), "72 75") +
           only("5", column(5), "15 45 75"),
       "5: 15", "11 12 22 15 72 75 45", "5: 11 12 22 45 72 75", "12 45", CellCode::kSingledOut},
      // Likewise the second place's row comes before the first's column: the gate is r2c7.
      {"程序46",
       only("5", box(1), "11 21 22") + only("5", column(1), "11 21 51") +
           only("5", row(2), "21 22 27") + only("5", column(7), "27 57") +
           only("5", row(5), "51 54 57"),
       "5: 51", "11 21 22 27 51 57 54", "5: 11 21 22 27 54 57", "21 54", CellCode::kSingledOut},
      // The first pair, r1c1 and r2c2, closes through r1c1's column and is taken, though the second
      // would close through r3c1's column with r1c1 as the guardian in the box.
      {"程序46",
       only("5", box(1), "11 22 31") + only("5", column(1), "11 31 71") +
           only("5", row(2), "22 25") + only("5", column(5), "25 75") +
           only("5", row(7), "71 75 78"),
       "5: 38 71", "11 22 31 71 25 75 78", "5: 11 22 25 31 75 78", "31 78", CellCode::kSingledOut},
      {"程序46", "r1c1{12} r1c5{12} r2c2{12} r4c5{123} r4c2{123}", "3: 41 43 44 46 47 48 49",
       "11 15 22 45 42", "3: 42 45"},
  });
}

}  // namespace
}  // namespace qelvani::test
