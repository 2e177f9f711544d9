/*
 * Checks which almost locked sets listSets finds and in what order, first on hand-written first
 * rows and then on generated boards. Where order matters, a row text passes through firstRow,
 * listSets and describe, so one expected string fixes the order of sets, cells and exits alike.
 * The generated boards check only properties that hold whatever the puzzle.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>

#include "common/generator.h"
#include "support/boards.h"
#include "techniques/als/almost_locked_set.h"

namespace qelvani::test {
namespace {

using als::Als;
using als::listSets;

// A board whose first row begins with cells of these candidates, "12 123", or values, "=9".
Board firstRow(const std::string& cellTexts) {
  std::istringstream words(cellTexts);
  std::string text;
  int column = 0;
  for (std::string word; words >> word;) {
    // "12 =9" becomes "r1c1{12} r1c2=9 "; the column is raised before it is used, so numbering
    // starts at 1.
    text += fmt::format("r1c{}{} ", ++column, word[0] == '=' ? word : "{" + word + "}");
  }
  return boardOf(text);
}

// The sets as their cells' columns and their two exit digits: "312:45".
std::string describe(const std::vector<Als>& sets) {
  std::string text;
  for (const Als& set : sets) {
    if (!text.empty()) text += ' ';
    for (Cell cell : set.ordered) text += std::to_string(cell.column());
    text += fmt::format(":{}{}", set.first.digit.value(), set.second.digit.value());
  }
  return text;
}

std::string setsOfFirstRow(const std::string& cellTexts) {
  return describe(listSets(firstRow(cellTexts), House::row(1)));
}

TEST(AlsCatalogue, FindsEveryNakedShape) {
  for (const std::string shape : {
           "12",
           "12 123",
           "12 123 124",
           "12 123 124 145",
           "12 123 134",
           "12 123 1234",
           "12 123 1234 1245",
           "12 123 345 1345",
           "12 13",
           "12 13 124",
           "12 1234 134 345",
           "123 1234 1234 145",
           "123 1234 125 35",
           "123 124 135 34",
           "123 124 34",
           "123 124 134 3456 125",
           "123 123",
           "123 123 124",
           "123 123 124 1256 12456",
           "123 123 124 135",
           "123 123 1245 14",
           "123 123 14 245",
           "1234 1234 12",
           "1234 12345 12356 15 1467 1467",
       }) {
    // Takes as many leading characters of "123456" as the shape has cells, so "12 123 124" gives
    // "123". Shapes must not exceed six cells.
    const std::string columns = std::string("123456", std::ranges::count(shape, ' ') + 1);
    // The leading space lets the first set match too, and keeps " 12:" from matching the tail of a
    // longer set such as "312:".
    const std::string sets = " " + setsOfFirstRow(shape);
    EXPECT_NE(sets.find(" " + columns + ":"), sets.npos) << shape << " gave" << sets;
  }
}

TEST(AlsCatalogue, ChoosesAndOrdersThePairsOfExits) {
  const std::pair<std::string, std::string> cases[] = {
      // Digits with one place. The mirror image from the second seed repeats the exits.
      {"12 13", "1:21 12:12 12:32 12:13 2:31"},
      // Digits with two places, each pair once.
      {"123 123", "12:21 12:31 12:32"},
      // Hidden sets: 1 and 2 tie the first cell to the next two.
      {"12345 1345 2345 345 345 =6 =7 =8 =9",
       "2345:21 1345:21 1345:31 1345:41 1345:51 1245:12 1245:32 1245:42 1245:52"},
  };
  for (const auto& [row, expected] : cases) {
    // Only the front of the text is compared, so sets listed later do not matter.
    EXPECT_EQ(setsOfFirstRow(row).substr(0, expected.size()), expected) << row;
  }
}

TEST(AlsCatalogue, PairsTheThreeTiesOfAHubInARing) {
  // The first cell shares 1, 2 and 3 with one cell each of the next three, so the exits pair up as
  // 12, 23, 31.
  const std::string sets = setsOfFirstRow("12345 145 245 345 45 =6 =7 =8 =9");
  EXPECT_TRUE(sets.starts_with("2345:12 2345:23 2345:31 5:54")) << sets;
}

TEST(AlsCatalogue, ListsASetOfASegmentUnderItsLineOnly) {
  // Both cells also lie in box 1, where the same set could be listed again.
  for (const Als& set : listSets(firstRow("12 123"))) EXPECT_EQ(set.house, House::row(1));
}

TEST(AlsCatalogue, RefusesSixCellsWithEightDigits) {
  // Six cells need seven digits to be almost locked, and these hold 1 to 8.
  for (const Als& set : listSets(firstRow("1234 12345 12356 45 4678 4678"))) {
    EXPECT_LT(set.size(), 6);
  }
}

TEST(AlsCatalogue, EverySetIsAlmostLocked) {
  tools::Random random(6);
  for (int puzzle = 0; puzzle < 40; ++puzzle) {
    const Board board = afterSingles(Board(tools::randomPuzzle(random)));
    for (const Als& set : listSets(board)) {
      ASSERT_EQ(set.cells.size(), set.size());
      ASSERT_TRUE(set.cells.within(board.emptyCells(set.house)));
      // One digit more than cells is the limit that makes a set almost locked.
      ASSERT_LE(board.candidatesIn(set.cells).size(), set.size() + 1);
      ASSERT_NE(set.first.digit, set.second.digit);
      ASSERT_TRUE(set.first.cells.any() && set.second.cells.any());
    }
  }
}

}  // namespace
}  // namespace qelvani::test
