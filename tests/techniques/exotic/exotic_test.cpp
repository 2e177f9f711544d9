/*
 * Checks the exotic techniques against boards written as text: which candidates a module strikes,
 * which it must leave alone, and which cells it shows as the reason. Board strings mix an 81-digit
 * grid with entries such as r1c1{12}, so a test can append to a shared fragment the cells that
 * complete or spoil a pattern. Each module returns a finding made of parts, and the helpers turn a
 * part back into short text that can be compared. In that text 248 is digit 8 in row 2, column 4,
 * and two figures alone are a cell.
 */
#include <gtest/gtest.h>

#include "support/boards.h"
#include "support/firing.h"
#include "techniques/exotic/locked_set.h"

namespace qelvani::test {
namespace {

// The cover lines of an exocet on the cross lines 3, 4 and 7, for a base of 1, 2 and 3 in row 1.
const std::string kCover =
    "r4c3:4 r4c4:5 r4c7:6 r7c3:5 r7c4:6 r7c7:4 r1c1{123} r1c2{123} "
    "r6c3{456789} r6c4{456789} r6c7{456789} r9c3{456789} r9c4{456789} r9c7{456789} ";

// Row 1 is given twice: the grid leaves r1c1 and r1c2 empty, and the entries after it narrow them
// to the base. The 3 that both of them hold is also the digit placed in r7c7.
const std::string kSashimi =
    "009000000000500600000000800005600700000000010000020000046800300000010000000000020 "
    "r1c1{123} r1c2{13}";
// Two tests use this board from opposite sides: one that 241 survives, the other that r4c5 loses
// its digits in the right order.
const std::string kFilledHinge = "r1c5:9 r1c1{12} r5c5{13} r1c4{145} r1c6{124} r2c5{134} r3c5{145}";
// Ten of the chain's eleven cells; a test adds r6c7 to complete it. The trailing space keeps the
// added cell a separate entry.
const std::string kFourSegments =
    "r1c1{12} r1c4{123} r1c7{134} r1c8{345} r2c9{4567} r3c9{467} "
    "r4c9{12367} r5c9{16} r4c7{1238} r5c7{18} ";
// Sixteen of eighteen cells: r1c7 and r1c8 are left to the tests, which give them different
// candidates.
const std::string kSixSegments =
    "r1c1{12} r1c2{123} r1c4{1345} r1c5{1346} r2c6{678} r3c6{578} r2c9{689} r3c9{589} "
    "r4c6{1278} r5c6{127} r6c6{17} r7c9{1289} r8c9{1238} r9c9{123} r9c7{134} r9c8{14} ";
const std::string kEightCells =
    "r1c1{12} r1c4{123} r1c7{1234} r4c7{345} r5c7{45} r7c7{456} r7c4{367} r7c5{67}";
// This one has no trailing space, so a test that extends it has to begin its own text with one.
const std::string kNineCells =
    "r1c1{12} r1c4{123} r1c5{14} r1c7{145} r4c7{56} r4c4{367} r7c4{167} r7c8{56} r7c9{156}";
// All but the side column.
const std::string kCentreFrame =
    "r1c1:7 r1c7:8 r7c1:8 r4c4:9 r1c2{1234} r1c3{1234} r2c1{3456} r3c1{3456} r1c8{1256} r1c9{1256} "
    "r1c4{1256} r4c1{1256} r8c1{1256} r9c1{1256} r7c4{3456} r5c4{3456} r6c4{3456} r7c2{1234} "
    "r7c3{1234} r4c5{1234} r4c6{1234} ";

// For boards on which exactly one part is expected. The part is returned by value because the
// finding it belongs to ends with this call.
Part onlyPart(std::string_view module, const std::string& board) {
  const Finding finding = run(module, boardOf(board));
  // A wrong count is reported without stopping the test, so the next line uses at(), which throws
  // on an empty list where [] would read past its end.
  EXPECT_EQ(finding.parts.size(), 1);
  return finding.parts.at(0);
}

// The strikes in these cells in the order they were made, which is the order a cell lists its
// struck digits in.
std::string struckInOrder(const Part& part, CellSet within) {
  // The strikes are kept in a plain list and not in a set, since sorting them would lose the very
  // order that is being tested.
  std::vector<Candidate> strikes;
  for (const auto& [cell, digit, cause] : part.strikes) {
    if (within.contains(cell)) strikes.push_back({cell, digit});
  }
  return tools::toText(strikes);
}

// Swaps row and column, so r2c4 becomes r4c2. Boxes map onto boxes and lines onto lines, hence a
// pattern along rows turns into the same pattern along columns. Applying it twice gives the first
// cell back.
Cell mirrored(Cell cell) { return Cell::at(cell.column(), cell.row()); }

TEST(Exotic, EveryVariantFires) { expectEveryVariantFires("exotic"); }

// Each board has the look of the pattern, yet a solution that uses the candidate.
TEST(Exotic, ALookAlikeStrikesNothingUnproven) {
  // The flaw is only a label for the failure message. The candidate is a cell and a digit in one
  // number, so 787 is 7 in r7c8.
  const struct {
    const char* flaw;
    const char* module;
    int candidate;
    std::string board;
  } cases[] = {
      {"a base digit escapes the targets", "程序081", 787,
       "020050700000100000807003000006000003040020500000600410002090000090000065704000900 r5c9=6"},
      {"targets on one line mirror nothing", "程序081", 123,
       "600000007000000000000200001040009300700800006000000000004000000800690002003000000 "
       "r3c5{34} r3c6{34}"},
      {"the swordfish's lines are the wrong ones", "程序081", 136,
       "000000009000000060050700300000000000009000000610200400030000000000800000007000208 "
       "r8c5{69} r8c6{69}"},
      {"the diagonals force no rectangle", "程序081", 359,
       "600000007000000000000200001040009300709800046000000000004000900800600002003000000 "
       "r3c5{49} r3c6{34}"},
      {"the block's digit has a place outside it", "程序081", 284,
       "008000000000700000000000000004500600000000000000000000005600400000000000000000000 "
       "r1c1{123} r1c2{123} r1c7{1237} r1c8{1234567} r1c9{123467} r2c8{12346} r2c9{123456} "
       "r3c8{1234678} r3c9{1234678} r6c3{679} r6c4{489} r6c7{5789} r9c3{679} r9c4{489} r9c7{5789}"},
      {"the base can do without its cross digit", "程序081", 241,
       "006000000000000500000400078004500600000000000000070000007600400000000000000000000 "
       "r1c1{1237} r1c2{1237} r2c4{1237} r2c6{38} r3c7{123}"},
      {"the block can take the base digits", "程序081", 147,
       "008000000000000500500400008004500600000000000000000000007600400000000000000000000 "
       "r1c1{127} r1c2{12} r1c7{1239} r1c8{123469} r1c9{12349} r3c1{123569} r3c2{123569} "
       "r3c5{127} r3c6{127} r3c7{1279} r3c8{1279}"},
      {"the exact target's neighbour holds the other target's digit", "程序081", 519,
       "000000001001002030040050600000070000007506400050408007002900000080060700300005090"},
      {"the two bases are no twins", "程序082", 444,
       "100000009006700050080000400000070030045002000060300000090003800000040001002500060 r5c1=3"},
      {"a base digit escapes the senior targets", "程序083", 347,
       "009000000000500600000000800005600700000002000000003014006800020000001000000000003 "
       "r1c1{123} r1c2{24}"},
      {"the base can do without its stray digit", "程序083", 142,
       "009000000000500600000000800005600700000000000000000000006800200000000000000000000 "
       "r1c1{23} r1c2{234}"},
      {"a base digit escapes the Franken targets", "程序084", 349,
       "009000000000400800000000700780500900004000000006000000005600400000000000000000000"},
      {"both ends take the shared digit", "程序085", 241, kFilledHinge},
      {"the loop has more slots than cells", "程序087", 117,
       "000000039000001005003050800008090006070002000100400000009080050020000600400700000"},
      {"a link has one candidate in two slots and one in none", "程序102", 151,
       kCentreFrame + "r2c7{1456} r3c7{1456} r4c7{1247}"},
      {"the spare slot is a row's", "程序103", 467,
       "000000000020040000000000050000050000700903000900000000000010046000300000050060082 "
       "r1c2{134679} r1c3{34679} r1c8{1379} r1c9{379} r4c2{1346} r4c3{2346} r4c8{1379} r4c9{379} "
       "r6c5{28} r8c2{14679} r8c3{24679} r8c9{79}"},
      {"the cell does not see the far corner", "程序105", 885, kNineCells},
  };
  for (const auto& [flaw, module, candidate, text] : cases) {
    SCOPED_TRACE(flaw);
    const Board board = boardOf(text);
    // Without this check a mistyped board would pass unnoticed, because a candidate that is not
    // there cannot be struck either. Dividing by 10 gives the cell and the remainder gives the
    // digit: 787 splits into cell 78 and digit 7.
    ASSERT_TRUE(board.has(Cell::fromId(candidate / 10), Digit(candidate % 10)));
    EXPECT_FALSE(strikes(run(module, board), candidate));
  }
}

// Runs each board as written and again transposed, and expects the transposed strikes. No answers
// are written out, so this shows only that both directions agree; the exact strikes are the
// business of other tests.
TEST(Exotic, PatternsAlongALineAreFoundAlongColumnsToo) {
  const std::pair<const char*, std::string> cases[] = {
      {"程序081", kCover + "r1c3:6 r3c4:4 r2c7:5"},
      {"程序083", kSashimi},
      {"程序086", kFourSegments + "r6c7{28}"},
      {"程序086", kSixSegments + "r1c7{1346} r1c8{1345}"},
      {"程序104", kEightCells},
      {"程序105", kNineCells}};
  for (const auto& [module, text] : cases) {
    SCOPED_TRACE(text);
    std::vector<Candidate> expected = run(module, boardOf(text)).struck();
    // Two empty results would compare equal, so the board must strike something before the
    // comparison means anything.
    ASSERT_FALSE(expected.empty());
    for (Candidate& candidate : expected) candidate.cell = mirrored(candidate.cell);
    // Transposing upsets the order: 249 and 377 become 429 and 737, but 248 and 337 become 428 and
    // 737 while 317 moves to 137, ahead of both. The lists are compared element by element, so the
    // expected one is sorted again.
    std::ranges::sort(expected);
    EXPECT_TRUE(run(module, withCellsMoved(boardOf(text), mirrored)).struck() == expected);
  }
}

// Each board has a cell or two in each of the houses whose order is in question.
TEST(Exotic, ClearsItsHousesInTheOrderThatItTeaches) {
  // The cells in within only filter the strikes, and their own order does not matter. The order in
  // expected does: "453 451" means that r4c5 loses 3 before 1, which a sorted list would hide.
  const struct {
    const char* order;
    const char* module;
    std::string board;
    const char* within;
    const char* expected;
  } cases[] = {
      {"the column end's own digit before the shared one", "程序085", kFilledHinge, "45",
       "453 451"},
      {"the outer digits after both tails, the second tail's first", "程序086",
       "r1c1{12} r1c2{123} r1c4{1345} r1c5{1346} r1c7{1346} r1c8{1345} r2c6{678} r3c6{578} "
       "r2c9{689} r3c9{589} r7c6{1278} r8c6{1237} r9c6{123} r9c5{135} r9c4{15} "
       "r7c9{1289} r8c9{1238} r9c9{123} r9c7{134} r9c8{14}",
       "91", "914 915"},
      {"the first box last", "程序088",
       "r1c1:9 r1c4:4 r4c4:9 r4c1:4 r1c2{127} r1c5{127} r4c2{127} r4c5{127} r2c1{127} r2c4{127} "
       "r5c1{127} r5c4{127} r1c3{137} r4c6{137} r3c1{137} r6c4{137} r1c6{237} r4c3{237} r3c4{237} "
       "r6c1{237}",
       "22 25", "251 252 253 221 222 223 227 257"},
      {"the corner boxes before the middle one, the side row before the anchor's", "程序102",
       kCentreFrame + "r2c7{3456} r3c7{3456} r4c7{1234}", "82 55 78 48",
       "821 822 553 554 783 784 481 482"},
  };
  for (const auto& [order, module, text, within, expected] : cases) {
    SCOPED_TRACE(order);
    EXPECT_EQ(struckInOrder(onlyPart(module, text), cells(within)), expected);
  }
}

// The entry r8c4:7 fills one cross cell in row 8, a row that still has r8c3 and r8c7 open. That
// cell must stay out of the cause and the colours, while the filled cells of rows 4 and 7 are in
// both.
TEST(JuniorExocet, ShowsItsCoverButNotALoneCellOnASecondLine) {
  const Part part = onlyPart("程序081", kCover + "r1c3:6 r3c4:4 r2c7:5 r8c4:7");
  // The targets are r2c4 and r3c7, which may keep just the base digits 1, 2 and 3. The filled
  // cells leave r2c4 with 8 and 9 besides, and r3c7 with 7, 8 and 9, which gives these five
  // strikes.
  EXPECT_EQ(struck(part), "248 249 377 378 379");
  EXPECT_EQ(ids(part.leadingStrike().cause), "11 12 13 24 27 34 37 43 44 47 73 74 77");
  EXPECT_EQ(pattern(part), "111 112 113 121 122 123");
  EXPECT_EQ(cellsClassed(part, ColourClass::kFirst), cells("13 27 34"));
  EXPECT_EQ(cellsClassed(part, ColourClass::kSecond), cells("43 44 47 73 74 77"));
}

TEST(JuniorExocet, CellsThatAnArgumentAddsJoinTheCauseOfEveryStrike) {
  const Part part =
      onlyPart("程序081", kCover +
                              "r1c3:8 r3c4:7 r1c7{1237} r1c8{1237} r1c9{1237} r2c9{12345} "
                              "r3c8{12345} r3c9{12345}");
  EXPECT_EQ(part.names.english, "3-Digit JE With Subset");
  // The cause differs from the plain exocet's by r2c8 alone. In box 3 the digits 8 and 9 fit only
  // in r2c7, r2c8 and r3c7, so the argument about them needs that cell too.
  EXPECT_EQ(ids(part.leadingStrike().cause), "11 12 13 24 27 28 34 37 43 44 47 73 74 77");
  EXPECT_EQ(pattern(part), "111 112 113 121 122 123 278 279 288 289 378 379");
}

TEST(JuniorExocet, TheBlockTripleShutsTheCrossDigitOutOfTheBlockToo) {
  // With four base digits, the block could otherwise take the two that the base does not.
  const Part part =
      onlyPart("程序081",
               "008000000000000500500400008004500600000000000000000000007600400000000000000000000 "
               "r1c1{1237} r1c2{1237} r1c7{1239} r1c8{123469} r1c9{123469} r3c2{1236} r3c5{1237} "
               "r3c6{1237} r3c7{12379} r3c8{12379} "
               "r6c3{569} r6c4{789} r6c7{89} r9c3{569} r9c4{789} r9c7{789}");
  // All five strikes are of 7 and lie in row 1 or box 1 outside the base. They are what follows
  // once 7 is confined to r1c1 and r1c2.
  EXPECT_EQ(struck(part), "147 157 167 217 227");
  EXPECT_EQ(ids(part.leadingStrike().cause), "11 12 13 24 27 34 35 36 37 38 43 44 47 73 74 77");
  EXPECT_EQ(pattern(part), "111 112 113 117 121 122 123 127 357 367 377 379 387 389");
}

TEST(SashimiExocet, ShowsTheStrayDigitInTheOppositeBox) {
  const Part part = onlyPart("程序083", kSashimi);
  EXPECT_EQ(ids(part.leadingStrike().cause), "11 12 34");
  // The last cell, r7c7, holds the 3 in the box diagonally opposite the base. The others are the
  // filled cells of columns 3, 4 and 7 in the top three rows.
  EXPECT_EQ(cellsClassed(part, ColourClass::kFirst), cells("13 24 27 37 77"));
}

// The two boards differ in r1c4 alone. With 125 there, column 5 is cleared, so 953 goes, but row 1
// is not, so 191 stays. With 1256 there, nothing is found at all.
TEST(SueDeCoq, AnOpenHingeClearsOnlyTheLineWithTheFullJoint) {
  const std::string common = "r1c1{12} r5c5{34} r1c5{12345} r2c4{56} ";
  const Finding column = run("程序085", boardOf(common + "r1c4{125} r2c5{3456}"));
  EXPECT_TRUE(strikes(column, 953));
  EXPECT_FALSE(strikes(column, 191));
  EXPECT_EQ(ids(column.parts.at(0).leadingStrike().cause), "11 55 15 24 14 25");
  // The cause names six cells, but the pattern lists only their candidates 1 to 4; the 5s and 6s
  // they also hold are left out.
  EXPECT_EQ(pattern(column.parts.at(0)), "111 112 141 142 151 152 153 154 253 254 553 554");
  EXPECT_TRUE(run("程序085", boardOf(common + "r1c4{1256} r2c5{3456}")).empty());
}

// The cause follows the chain from segment to segment, not the order of cell ids: it goes along
// row 1, down column 9 and then to column 7. Each chain is also tried one cell short, and then
// must give nothing.
TEST(DominoChain, ListsItsCellsInOrderAndNeedsOneForEachRole) {
  EXPECT_EQ(ids(onlyPart("程序086", kFourSegments + "r6c7{28}").leadingStrike().cause),
            "11 14 17 18 29 39 49 59 47 57 67");
  EXPECT_TRUE(run("程序086", boardOf(kFourSegments)).empty());

  EXPECT_EQ(
      ids(onlyPart("程序086", kSixSegments + "r1c7{13456} r1c8{13456}").leadingStrike().cause),
      "11 12 14 15 17 18 26 36 29 39 46 56 66 79 89 99 97 98");
  EXPECT_TRUE(run("程序086", boardOf(kSixSegments + "r1c7{13456}")).empty());
}

TEST(CellLoops, EachLoopThatStrikesIsAPart) {
  const Finding finding =
      run("程序105", boardOf(kNineCells + " r2c9{78} r2c6{789} r2c5{27} r2c2{237} "
                                          "r5c2{34} r5c6{149} r8c6{147} r8c1{34} r8c3{347}"));
  // Stops the test on a wrong count, since the lines below index both parts without a check.
  ASSERT_EQ(finding.parts.size(), 2);
  EXPECT_EQ(struck(finding.parts[0]), "775 875 975");
  EXPECT_EQ(struck(finding.parts[1]), "723 823 923");
  // The nine cells of the first loop alone: the cells added for the second loop must not leak into
  // this cause.
  EXPECT_EQ(ids(finding.parts[0].leadingStrike().cause), "11 14 15 17 47 44 74 78 79");
}

TEST(BoxRing, ADigitOfBothSidesLeavesTheBoxToo) {
  const Part part = onlyPart(
      "程序088",
      "r1c1:9 r1c4:4 r4c4:9 r4c1:4 r1c2{127} r1c5{127} r4c2{127} r4c5{127} r2c1{127} r2c4{127} "
      "r5c1{127} r5c4{127} r1c3{137} r4c6{137} r3c1{137} r6c4{137} r1c6{237} r4c3{237} r3c4{237} "
      "r6c1{237}");
  // The part is wrapped in a finding of its own because strikes() takes a finding. 227 is 7 in
  // r2c2, a cell that sees the 7s of box 1 in both row 1 and column 1.
  EXPECT_TRUE(strikes({{part}}, 227));
  EXPECT_EQ(cellsCoded(part, CellCode::kSecondSet),
            cells("12 13 15 16 21 24 31 34 42 43 45 46 51 54 61 64"));
}

// Each cell needs a digit of its own. If r1c1 takes 1 and r1c2 takes 2, r1c3 can enter only by
// pushing r1c1 to 2 and r1c2 to 3. A fourth cell must then fail, as three digits cannot seat four
// cells.
TEST(LockedSet, SeatsCellsByMovingThoseAlreadySeated) {
  const Board board = boardOf("r1c1{12} r1c2{23} r1c3{1} r1c4{13}");
  const exotic::Sectors row = {{House::row(1), digits("123")}};
  EXPECT_TRUE(exotic::canSeat(board, row, cells("11 12 13")));
  EXPECT_FALSE(exotic::canSeat(board, row, cells("11 12 13 14")));
}

}  // namespace
}  // namespace qelvani::test
