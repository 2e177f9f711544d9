/*
 * Runs the uniqueness modules on small boards written in the shorthand of boardOf() and compares
 * their strikes, causes and patterns as text. Tables of cases cover when a module fires, what its
 * first part shows and which missing premise keeps it silent. A file of near misses is checked
 * against each puzzle's solution instead of against fixed strikes. The remaining tests look at
 * what text cannot show, such as colours and cell codes, and at when a module stops adding parts.
 */
#include <gtest/gtest.h>

#include "common/solver.h"
#include "common/text_file.h"
#include "support/boards.h"
#include "support/firing.h"

namespace qelvani::test {
namespace {

// The word of boardOf() that leaves the digit these columns in the first rows, and all in the rest.
std::string placesOf(int digit, std::vector<std::string> rows) {
  // Rows that are not given allow the digit in all nine columns. The word starts with a space so
  // that it can be appended to other words of a board.
  rows.resize(9, "123456789");
  std::string word = " " + std::to_string(digit) + "@" + rows[0];
  for (int row = 1; row < 9; ++row) word += "/" + rows[row];
  return word;
}

// Qiu's lines are rows 1 and 3, but the lower cells of the pattern are those of row 2.
constexpr std::string_view kQiuAcrossThirdLine =
    "r1c1:1 r3c1:2 r3c4:1 r1c4{34} r1c5{23567} r1c6{24567} r2c5{3567} r2c6{4567} r4c5{25} r4c6{25}";

TEST(Uniqueness, EveryVariantFires) { expectEveryVariantFires("uniqueness"); }

// A near miss may strike something or nothing; the one demand is that no solution digit is struck.
TEST(Uniqueness, NearMissesKeepTheSolution) {
  int cases = 0;
  const auto check = [&](std::string_view line) {
    SCOPED_TRACE(line);
    const std::vector<std::string_view> field = tools::fields(line, 3);
    const Board board = boardOf(field[2]);
    const std::optional<Grid> solution = tools::onlySolution(board);
    // A failed assertion leaves only this lambda, so the remaining lines are still checked, but
    // the line is not counted.
    ASSERT_TRUE(solution);
    for (Candidate candidate : run(field[0], board).struck()) {
      EXPECT_NE((*solution)[candidate.cell], candidate.digit);
    }
    ++cases;
  };
  tools::forEachLine(tools::sourcePath("tests/techniques/uniqueness/near_misses.txt"), check);
  // An empty file would otherwise pass without checking anything.
  EXPECT_GT(cases, 0);
}

// Several boards offer more than one find, so the first part also fixes the order of search. In
// the case of the complete roof, r4c1{13} lacks 2, so the first part passes over row 4 and takes
// row 7, where r7c2{123} holds both digits of the pair and loses them.
TEST(Uniqueness, FirstPartShowsItsCauseAndPattern) {
  const struct {
    std::string_view why;
    std::string_view module;
    // Some boards are joined from pieces at run time. A string_view would refer to a temporary
    // that is gone once the table is built, so this field owns its text.
    std::string board;
    std::string_view struck, cause, pattern;
  } cases[] = {
      {"a block spares the third cell of the roofs' segment", "程序21",
       "r1c1{12} r1c2{12} r4c1{125} r4c2{125}", "445 455 465 475 485 495 515 525 535 615 625 635",
       "11 12 41 42", "115 125 415 425"},
      {"a first roof with five extras waits for the other floor cell", "程序21",
       "r1c1{12} r1c2{12} r4c1{1234567} r4c2{12}", "411 412", "12 11 42 41",
       "111 112 121 122 411 412 421 422"},
      {"a complete roof comes before an incomplete one", "程序21",
       "r1c1{12} r1c2{12} r4c1{13} r4c2{12} r7c1{12} r7c2{123}", "721 722", "11 12 71 72",
       "111 112 121 122 711 712 721 722"},
      {"a quadruple starts from a passed-over holder of the ousted digit, not the first", "程序21",
       "r1c1{12} r1c2{12} r4c1{1234} r4c2{1235} r4c3{67} r4c4{18} r4c5{167} r4c6{89} r4c7{89}"
       " r4c8{34} r4c9{56} r5c1{1345} r5c2{1345} r5c3{1345} r6c1{6789} r6c2{6789} r6c3{6789}",
       "411 421", "11 12 41 42", "111 112 121 122 411 412 421 422"},
      {"guards in two boxes clear only their line", "程序23",
       "r1c1{12} r1c2{12} r4c2{125} r4c4{125} r5c1{12} r5c4{12}" +
           placesOf(1, {"12", "-", "-", "24", "14"}),
       "415 435 455 465 475 485 495", "11 12 42 44 54 51", "115 125 425 445 515 545"},
      {"the roofs of six cells are blamed twice", "程序25",
       "r1c1{12} r1c2{12} r4c1{13} r4c2{13} r7c1{234} r7c2{235} r7c5{45} r7c6{46}"
       " r7c3{67} r7c4{67} r7c7{67} r7c8{67} r7c9{67}",
       "764", "11 12 41 42 71 72 71 72 75", "714 715 724 725 754 755"},
      {"only the first cell that sees three corners is struck", "程序22",
       "r1c1{12} r1c4{125} r2c1{125} r2c4{125}", "255", "11 14 21 24", "115 145 215 245"},
      {"bivalue corners and struck digits are not highlighted", "程序034",
       "r1c1{12} r4c2{12}" + placesOf(1, {"12"}), "411", "11 12 42 41", "121 122 412"},
      {"three solved corners", "程序27", "r1c1=1 r2c1=2 r1c4=2", "241", "11 21 14 24", ""},
      {"a naked pair strikes only the extra that the bivalue roof lacks", "程序27",
       "r1c1=1 r2c1=2 r1c4{25} r2c4{156} r3c5{56}", "156 166 256 266 346 366", "11 21 14 24 35",
       "145 146 245 246 355 356"},
      {"the borescoper's seventh cell", "程序064",
       "r1c1{123} r2c1{123} r1c4{123} r2c4{123} r1c5{123} r4c5{123}", "441 442 443",
       "11 21 14 24 15 45 44", ""},
      {"the first line locks the pair's second digit in the square", "程序065",
       std::string(kQiuAcrossThirdLine) + placesOf(5, {"56"}), "152 162",
       "11 12 13 14 15 16 17 18 19 21 22 23 24 25 26 27 28 29 45 46",
       "152 155 162 165 252 255 262 265 452 455 462 465"},
      {"the auxiliary digit blames its line, its cross line and the way round", "程序057",
       "905060000084075096760900000506009807070500069490706325009857604840602000657403082 "
       "905060000084075096760900000506009807070500069490706325009857604840602000657403082 143",
       "481", "21 24 27 14 24 44 42 44 45 48 12 42 72 33 83 78",
       "123 143 213 243 273 333 423 443 453 483 723 783 833"},
      {"the bare line takes the two clues crosswise", "程序068", "r2c1:1 r1c4:2 r3c1{23} r3c4{134}",
       "313 343 344", "34 31", "312 341"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.why);
    const Finding finding = run(expected.module, boardOf(expected.board));
    // Ends the whole test on an empty finding, because front() on an empty list is undefined.
    ASSERT_FALSE(finding.empty());
    const Part& part = finding.parts.front();
    // In the first case both r4c1 and r4c2 have the extra 5, so 5 goes from cells that see both,
    // in row 4 and box 4, except r4c3. In the naked pair case the roofs add 5 to r1c4 and 5 and 6
    // to r2c4, which pair with r3c5{56}; just the 6 is struck.
    EXPECT_EQ(struck(part), expected.struck);
    EXPECT_EQ(ids(part.leadingStrike().cause), expected.cause);
    EXPECT_EQ(pattern(part), expected.pattern);
  }
}

// Each board breaks one premise. In this shorthand ":" sets a given and "=" a digit placed later,
// and only the latter can be a solved corner: a given is fixed by the puzzle and cannot be swapped
// in a second solution. The Qiu board here is the one that fires above once 5 is held to columns 5
// and 6 of row 1.
TEST(Uniqueness, FindsNothingWithoutItsPremise) {
  const struct {
    std::string_view why, module, board;
  } cases[] = {
      {"a given is no corner", "程序27", "r1c1=1 r2c1:2 r1c4=2"},
      {"a given is no corner", "程序037", "r1c1{13} r2c2{23} r1c4:2 r2c4=1"},
      {"the rectangle covers four boxes", "程序21", "r1c1{12} r1c4{12} r4c1{12} r4c4{123}"},
      {"the pair's second digit may stand on the third line", "程序065", kQiuAcrossThirdLine},
      {"both clues would settle one cell", "程序068", "r1c1:1 r2c1:2"},
      {"a target has lost its digit", "程序068", "r1c1:1 r2c4:2 r3c1{34}"},
      {"the counts fit, but two cells of the layout are empty", "程序063",
       "085743006000086057600005408200804003300000004400307000703602105860570001500438670"},
  };
  for (const auto& [why, module, board] : cases) {
    EXPECT_EQ(struck(run(module, boardOf(board))), "") << why;
  }
}

// The first rectangle strikes 5 from r2c5 and the second strikes 6 from r8c2. When r2c5 starts as
// {59}, the first strike leaves it a lone 9, so the module stops before it reaches the second.
TEST(RectangleVariants, GoesOnUntilAFindLeavesASingle) {
  const std::string second = " r7c7{34} r7c1{346} r8c7{346} r8c1{346}";
  const std::string first = "r1c1{12} r1c4{125} r2c1{125} r2c4{125} r2c6{78}";
  EXPECT_TRUE(strikes(run("程序22", boardOf(first + second)), 826));
  EXPECT_EQ(struck(run("程序22", boardOf(first + " r2c5{59}" + second))), "255");
}

TEST(ConjugateRectangles, CodesTheBivalueCornersAndStopsAtNineParts) {
  const Finding finding = run("程序034", boardOf("r1c1{12} r4c2{12}" + placesOf(1, {"12"})));
  EXPECT_EQ(cellsCoded(finding.parts.at(0), CellCode::kBivalue), cells("11 42"));

  const Board rich =
      boardOf("009870500000010300030000086000400000300090600040000070060000400985030000000201000");
  const Finding full = run("程序034", afterSingles(rich));
  // Nine parts with one strike each is the limit; the parts are cut off there, not the strikes
  // within a part.
  EXPECT_EQ(full.parts.size(), 9);
  EXPECT_EQ(full.struck().size(), 9);
}

// A 1 in r1c2 would leave 3 for r1c1. It would also rule out 2 in r2c2, where 1 and 2 would then
// stand crosswise to the solved r1c4 and r2c4, and so leave 3 there too. Both cells are in box 1,
// so the 1 is struck.
TEST(ForcingAvoidableRectangle, ColoursTheSolvedCorners) {
  const Finding finding = run("程序037", boardOf("r1c1{13} r2c2{23} r1c4=2 r2c4=1"));
  ASSERT_EQ(struck(finding), "121");
  EXPECT_EQ(ids(finding.parts[0].leadingStrike().cause), "11 22 12");
  EXPECT_EQ(pattern(finding.parts[0]), "111 222");
  EXPECT_EQ(cellsClassed(finding.parts[0], ColourClass::kSecond), cells("14 24"));
}

// Both halves start at r3c2 and alternate between placed 9s and 4s, ending on 9 in r7c1 and r5c7.
// A 4 in r7c7 would see both ends and close the loop, in which 4 and 9 could be swapped, so it is
// struck. The start appears twice in the cause, once for each half, and the last two links lead to
// the struck cell.
TEST(ReversePath, DrawsBothHalvesAndTheClosingLinks) {
  const Board board =
      boardOf("000000000000030007094020610248009136000800924169342785900200000470090060080004079");
  const Finding finding = run("程序033", board);
  ASSERT_EQ(struck(finding), "774");
  const Part& part = finding.parts[0];
  EXPECT_EQ(ids(part.leadingStrike().cause), "32 33 63 65 85 81 71 32 42 46 96 99 59 57");
  EXPECT_EQ(links(part),
            "32-33:4 33-63:4 63-65:4 65-85:4 85-81:4 81-71:4 32-42:4 42-46:4 46-96:4 96-99:4 "
            "99-59:4 59-57:4 71-77:4 57-77:4");
  EXPECT_EQ(cellsClassed(part, ColourClass::kFirst), board.placements(Digit(9)));
  EXPECT_EQ(cellsClassed(part, ColourClass::kSecond), board.placements(Digit(4)));
}

// Row 8 has only r8c1 and r8c2 for 9, which makes 9 the conjugate digit. Both cells begin with 4,
// 6, 7 and 9; r8c1 loses 6 and r8c2 loses 4, and the pattern shows what remains.
TEST(GraveAlongLine, SinglesOutTheConjugateDigit) {
  const Finding finding = run(
      "程序29",
      boardOf("005371268127689435836524719283417956519263847004895123051930600002050300308040590"));
  ASSERT_EQ(struck(finding), "816 824");
  const Part& part = finding.parts[0];
  EXPECT_EQ(pattern(part), "814 817 819 826 827 829");
  EXPECT_EQ(cellsCoded(part, CellCode::kSingledOut), cells("81 82"));
  EXPECT_EQ(cellsClassed(part, ColourClass::kFirst), cells("81 82"));
  EXPECT_EQ(part.marks[Cell::at(8, 1)].leadingDigit, Digit(9));
}

// A half turn of this grid swaps 1 with 2, 3 with 4, 5 with 6 and 7 with 8: r3c4 has 1 and r7c6
// opposite has 2. The centre is its own opposite, so it must hold 9, the digit without a partner.
// Exchanging rows and columns keeps both the symmetry and the centre.
TEST(SymmetricPlacement, KnowsTheHalfTurnLayoutMirroredToo) {
  const Grid grid = gridFromText(
      "085743006000086057600105408200804003300000004400307001703602005860570000500438670");
  Grid mirrored;
  for (Cell cell : kCells) mirrored[Cell::at(cell.column(), cell.row())] = grid[cell];
  const Finding finding = run("程序063", Board(mirrored));
  ASSERT_FALSE(finding.empty());
  EXPECT_EQ(finding.parts[0].struckCells(), cells("55"));
  EXPECT_EQ(pattern(finding.parts[0]), "559");
}

}  // namespace
}  // namespace qelvani::test
