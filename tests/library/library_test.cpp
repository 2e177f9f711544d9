/*
 * Tests the collections of puzzles, the entry of new ones and the library that moves banks in and
 * out of working copies. Collection and entry tests run in memory. The library tests change the
 * working copies in a temporary folder, start a second library on it as a restarted program would,
 * and check where the copies go when a bank is opened.
 */
#include "library/library.h"

#include <gtest/gtest.h>

#include "library/entry.h"
#include "support/boards.h"
#include "support/data_folder.h"

namespace qelvani::test {
namespace {

Collection numbered(const std::vector<int>& numbers) {
  Collection collection;
  // Each append marks the new puzzle, so the last one is current at the end.
  for (int number : numbers) collection.append(number, {});
  return collection;
}

TEST(Collection, StepsWithinItsEndsAndTheSolveRecordFollows) {
  Collection collection = numbered({1001, 1002, 1003});
  // Puzzle 1002 loses its solve record, so stepping onto it must give no record rather than that
  // of a neighbour.
  collection.solves.erase(collection.solves.begin() + 1);
  collection.stepForward();
  EXPECT_EQ(collection.currentSolve()->number, 1003);
  collection.stepBack();
  EXPECT_EQ(collection.currentPuzzle()->number, 1002);
  EXPECT_FALSE(collection.currentSolve());
  collection.stepBack();
  collection.stepBack();
  EXPECT_EQ(collection.currentSolve()->number, 1001);

  // With no puzzle marked, a step back lands on the last one.
  collection.puzzles[0].current = false;
  collection.stepBack();
  EXPECT_EQ(collection.currentPuzzle()->number, 1003);
}

TEST(Collection, RemovesAPuzzleWithItsSolveRecordAndMarksANeighbour) {
  Collection collection = numbered({1001, 1002, 1003, 1004});
  // Removing 1003 marks 1002 before it; removing 1001 has nothing before it and marks 1002 after
  // it; removing 1004, by then at index 1, marks 1002 again.
  for (auto [index, next] : {std::pair(2, 1002), {0, 1002}, {1, 1002}}) {
    collection.choose(index);
    collection.removeCurrent();
    EXPECT_EQ(collection.currentSolve()->number, next);
    EXPECT_EQ(collection.solves.size(), collection.puzzles.size());
  }
  collection.removeCurrent();
  // The bank is already empty here, and another removal must leave it so.
  collection.removeCurrent();
  EXPECT_EQ(collection, Collection());
}

TEST(Collection, StoresOnlyASolutionThatFitsTheGivens) {
  const Board solved(gridFromText(kEasySolution));
  Collection collection;
  collection.append(1001, gridFromText(kHard));
  const Collection before = collection;
  // The grid is valid but solves another puzzle than the one marked, so nothing may change.
  collection.storeSolution(solved, {}, {"容易"});
  EXPECT_EQ(collection, before);

  collection.setGivens(gridFromText(kEasy));
  // Storing has to create the missing solve record, including its count of 27 givens.
  collection.solves.clear();
  collection.storeSolution(solved, {}, {"容易"});
  EXPECT_EQ(toText(collection.currentPuzzle()->solution), kEasySolution);
  EXPECT_EQ(collection.currentSolve()->givenCount, 27);
}

TEST(Entry, NumbersANewPuzzle) {
  using enum SaveButton;
  // Usually the number after the highest is taken: 1498 gives 1499. With 1499 in use the first gap
  // is filled, 1002. After 1600 the two buttons differ, one going on to 1601 and the other back to
  // 1002. A record numbered 0 does not hold the count back.
  const std::vector<std::tuple<std::vector<int>, SaveButton, int>> cases = {
      {{}, kMain, 1001},
      {{1001, 1498}, kMain, 1499},
      {{1001, 1499}, kMain, 1002},
      {{1001, 1002, 1003, 1499}, kBesidePasteBox, 1004},
      {{1001, 1600}, kBesidePasteBox, 1002},
      {{1001, 1600}, kMain, 1601},
      {{1001, 1007, 0}, kBesidePasteBox, 1008},
      {{1001, 0}, kMain, 1002},
  };
  for (const auto& [numbers, button, expected] : cases) {
    Collection bank = numbered(numbers);
    EXPECT_EQ(addPuzzle(bank, {}, button), expected);
    EXPECT_EQ(bank.currentSolve()->number, expected);
  }

  Collection bank = numbered({1002});
  // The first 497 additions take 1003 to 1499, and the last returns to the gap at 1001. Then no
  // number is free, and adding fails.
  for (int i = 0; i < 498; ++i) addPuzzle(bank, {}, kMain);
  EXPECT_EQ(bank.puzzles.back().number, 1001);
  EXPECT_FALSE(addPuzzle(bank, {}, kMain));
}

TEST(Entry, ReadsAPasteByBytePositions) {
  const std::string easy = kEasy;
  EXPECT_EQ(parsePaste(" " + easy + "\r\n"), gridFromText(kEasy));
  // The point and the space fill two blank positions, so the digits after them keep their places.
  EXPECT_EQ(parsePaste("5. " + easy.substr(3)), gridFromText(kEasy));
  EXPECT_EQ(parsePaste("5７" + easy.substr(3)), gridFromText(kEasy));
  // A leading space is dropped and does not stand for the first cell, so only 80 characters
  // remain.
  EXPECT_FALSE(parsePaste(" " + easy.substr(1)));
  EXPECT_FALSE(parsePaste(easy + "1"));
}

TEST(Entry, FindsRepetitionsInRowsThenColumnsButNotBoxes) {
  // Column 1 repeats its 1 as well, but rows are searched first, so row 5 is reported. Cells 11
  // and 22 below share only a box, which is not searched.
  EXPECT_EQ(ids(firstRepetition(boardOf("r1c1:1 r9c1:1 r5c2:7 r5c8:7").values())), "52 58");
  EXPECT_EQ(ids(firstRepetition(boardOf("r1c1:1 r9c1:1").values())), "11 91");
  EXPECT_TRUE(firstRepetition(boardOf("r1c1:1 r2c2:1").values()).empty());
}

class LibraryTest : public testing::Test {
 protected:
  // Changes the working copies, and starts the program again.
  Library restartedAfter(const std::function<void(Collection&)>& edit) {
    // This library never opens another bank, so its change stays in the working copies without
    // reaching the bank's tables. That is the state the second one finds.
    Library first(folder);
    first.start();
    first.change(edit);
    Library second(folder);
    second.start();
    return second;
  }
  std::vector<std::string> keptAside() const {
    std::vector<std::string> tables;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
      const std::string name = entry.path().stem();
      // A hyphen in the name marks a table set aside. Directory order is unspecified, so the names
      // are sorted before tests use them by index.
      if (name.find('-') != name.npos) tables.push_back(name);
    }
    std::ranges::sort(tables);
    return tables;
  }

  DataFolder data;
  Folder folder{data.path()};
  const Bank& exercises = kBanks[kFirstExerciseBank];
};

TEST_F(LibraryTest, WritesBackBeforeOpeningAnotherBank) {
  // Only the mark moves, so the copies are still recognised as the exercise bank's.
  Library library = restartedAfter([](Collection& working) { working.choose(2); });
  ASSERT_EQ(library.bank(), &exercises);
  const Collection before = library.working();
  library.open(kPlayerBank);
  EXPECT_EQ(data.stored(exercises), before);
  EXPECT_EQ(data.working(), data.stored(kPlayerBank));
}

TEST_F(LibraryTest, ReturnsUnrecognisedCopiesToTheBankOfTheirNumbers) {
  // With a puzzle missing, the copies match no bank at the start, but their numbers still tell
  // where they belong.
  Library library = restartedAfter(&Collection::removeCurrent);
  ASSERT_FALSE(library.bank());
  const Collection before = library.working();
  library.open(kPlayerBank);
  EXPECT_EQ(data.stored(exercises), before);
  EXPECT_TRUE(keptAside().empty());
}

TEST_F(LibraryTest, KeepsCopiesOfNoBankAside) {
  // No bank covers the number 99, so the copies cannot be returned and both tables are set aside.
  Library library = restartedAfter([](Collection& working) { working.renumber(0, 99); });
  const Collection before = library.working();
  library.open(kPlayerBank);
  ASSERT_EQ(keptAside().size(), 2);
  EXPECT_EQ(data.stored(keptAside()[0], keptAside()[1]), before);
}

TEST_F(LibraryTest, KeepsDamagedCopiesAsideAndTheirBankIntact) {
  const Collection bank = data.stored(exercises);
  data.overwrite("表21", "not a table");
  Library library(folder);
  // Starting reports the damage by throwing, yet the library stays usable: opening the bank
  // replaces the damaged copy and keeps its bytes under another name.
  EXPECT_THROW(library.start(), TableError);
  library.open(exercises);
  EXPECT_EQ(library.working(), bank);
  EXPECT_EQ(data.bytesOf(keptAside().at(0)), "not a table");
}

TEST_F(LibraryTest, StaysWithItsBankIfTheOtherCannotBeRead) {
  Library library = restartedAfter([](Collection&) {});
  // Emptied after the start, so the failure comes while banks are being changed. The library must
  // still hold the old bank with its copies in step.
  data.overwrite("表401", "");
  EXPECT_THROW(library.open(kPlayerBank), TableError);
  EXPECT_EQ(library.bank(), &exercises);
  EXPECT_EQ(data.working(), data.stored(exercises));
}

}  // namespace
}  // namespace qelvani::test
