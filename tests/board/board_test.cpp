/*
 * Checks cell sets and houses, the board built on them, and the recorder that strikes candidates
 * and gathers the reasons into a finding. Cells are written as row and column, candidates as cell
 * and digit, so 112 is the 2 of cell 11. The recorder works on the caller's board, which shows a
 * strike before the draft is committed.
 */
#include "board/board.h"

#include <gtest/gtest.h>

#include "support/boards.h"
#include "support/data_folder.h"

namespace qelvani::test {
namespace {

TEST(CellSet, WorksAcrossItsTwoWords) {
  // Counted row by row from 0, cell 81 is number 63 and 82 is number 64, so the set reaches across
  // the border of a 64-bit word.
  const CellSet set = cells("11 81 82 99");
  EXPECT_EQ(ids(set), "11 81 82 99");
  EXPECT_EQ(set.last().id(), 99);
  EXPECT_EQ(set.nth(2).id(), 82);
  EXPECT_EQ(ids(set.after(Cell::fromId(81))), "82 99");
  EXPECT_TRUE(set.after(Cell::fromId(99)).empty());
  // 81 cells less 4: spare bits of the second word must not count.
  EXPECT_EQ((~set).size(), 77);
}

TEST(Houses, AreFoundFromCells) {
  EXPECT_EQ(ids(boxOf(Cell::fromId(48)).cells()), "47 48 49 57 58 59 67 68 69");
  EXPECT_EQ(ids(commonPeers(cells("12 24"))), "14 15 16 21 22 23");
  EXPECT_EQ(sharedLine(cells("13 93")), House::column(3));
  EXPECT_FALSE(sharedLine({}));
  EXPECT_EQ(Orientation::columns().boxAt(1, 3), House::box(7));
}

TEST(Board, KeepsItsViewsInStep) {
  Board board(gridFromText(kHard));
  board.strike(Digit(5), House::row(1).cells());
  board.place(Cell::fromId(11), Digit(4));
  board.fill(Cell::fromId(11), Digit(7));
  for (Cell cell : kCells) {
    // A filled cell must not be listed under its own candidate count.
    EXPECT_EQ(board.cellsWithCount(board.candidates(cell).size()).contains(cell),
              board.isEmpty(cell));
    for (Digit digit : kDigits) {
      EXPECT_EQ(board.places(digit).contains(cell), board.has(cell, digit));
      EXPECT_EQ(board.placements(digit).contains(cell), board.value(cell) == digit);
    }
  }
  board.resetCandidates();
  // The reset must leave no trace of the 4 that stood in 11 before the 7.
  EXPECT_EQ(board.places(Digit(4)), Board(board.values()).places(Digit(4)));
}

TEST(Recorder, DropsADraftThatStrikesNothing) {
  Board board = boardOf("r1c1{12}");
  Recorder found(board);
  found.highlight(cells("55"), Digit(5));
  EXPECT_FALSE(found.strike(Digit(9), cells("11"), cells("55")));
  EXPECT_FALSE(found.commit({"无", "none"}));

  found.keepOnly(Digit(1), cells("11"), {Cell::fromId(99), Cell::fromId(55), Cell::fromId(99)});
  EXPECT_FALSE(board.has(Cell::fromId(11), Digit(2)));
  ASSERT_TRUE(found.commit());
  const Part& part = found.finding().parts.at(0);
  // The 55 highlighted in the dropped draft must not leak into this part.
  EXPECT_EQ(pattern(part), "");
  // The cause keeps its order and its repeated 99.
  EXPECT_EQ(ids(part.leadingStrike().cause), "99 55 99");
}

TEST(Recorder, GathersInTheLastPartAndKeepsTwentyLinks) {
  Board board;
  Recorder found(board, 2);
  found.limitParts(9);
  for (Digit digit : digits("123")) {
    found.strike(digit, cells("11"), cells("12"));
    // Digits 2 and 3 share the last part, which is thus offered 2 * 81 = 162 links.
    for (Cell cell : kCells) found.link(cell, Cell::fromId(11), digit);
    found.commit();
  }
  ASSERT_EQ(found.partCount(), 2);
  EXPECT_EQ(struck(found.finding().parts[1]), "112 113");
  EXPECT_EQ(found.finding().parts[1].links.size(), 20);
}

TEST(Finding, IsHeadedByTheLastNamesOfItsFirstNamedCell) {
  Board board;
  Recorder found(board);
  const auto add = [&](int digit, std::string_view where, NamesView names) {
    found.strike(Digit(digit), cells(where), CellSet());
    found.commit(names);
  };
  add(1, "55", {"甲", "a"});
  add(2, "22 99", {"乙", "b"});
  // The empty English name leaves b from the part before in force, while the unnamed strike in 11
  // is passed over.
  add(3, "22", {"丙", ""});
  add(4, "11", {});
  EXPECT_EQ(found.finding().headline().chinese, "丙");
  EXPECT_EQ(found.finding().headline().english, "b");
}

}  // namespace
}  // namespace qelvani::test
