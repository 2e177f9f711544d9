/*
 * Exercises the teaching logic on small boards: singles, steps, walks over the technique list,
 * grading, hints, corrections and list edits. A Solve carries more than its board, such as fill
 * order, the cause of each strike and a pending hint, so calling the same function twice on one
 * Solve can give different results. A list changes too, since a walk updates counts, used marks
 * and rests in its rows.
 */
#include <gtest/gtest.h>

#include "common/shipped_list.h"
#include "common/whole_solve.h"
#include "support/boards.h"
#include "support/data_folder.h"
#include "teaching/grading.h"
#include "teaching/hint.h"
#include "teaching/list_editing.h"
#include "teaching/singles.h"
#include "techniques/registry.h"

namespace qelvani::test {
namespace {

// Goes through the text form of a position, so the narrowed candidates reach the Solve and not
// just the values.
Solve solveOf(const Board& board) {
  return tools::parsePosition(tools::toPositionLine(board)).start();
}

Solve stuckAfterSingles(const char* puzzle) {
  Solve solve(gridFromText(puzzle));
  quickSolve(solve);
  return solve;
}

// The order numbers of the rows that a walk runs.
std::vector<int> walked(const std::vector<TechniqueRow>& rows) {
  TechniqueList list(rows);
  Solve solve;
  std::vector<int> orders;
  // The Solve is empty and the result is dropped, since only the calls for each row matter here.
  walkList(solve, list, [&](const TechniqueRow& row) { orders.push_back(row.order); });
  return orders;
}

TEST(Singles, ComeNakedFirstThenByBoxRowAndColumn) {
  // In row 1, 7 fits only in column 1, which makes a hidden single of the row.
  const std::string inRow =
      "7@1/23456789/123456789/123456789/123456789/123456789/123456789/123456789/123456789 ";
  // In box 9, 8 fits only in r9c9. Row 9 and column 9 still have other places for it, so only the
  // box yields the single.
  const std::string inBox =
      "8@123456789/123456789/123456789/123456789/123456789/123456789/123456/123456/1234569 ";
  EXPECT_EQ(findSingle(boardOf(inRow)), (Single{Cell::fromId(11), Digit(7), House::row(1)}));
  // The box wins although the single in row 1 comes earlier in the grid.
  EXPECT_EQ(findSingle(boardOf(inRow + inBox)),
            (Single{Cell::fromId(99), Digit(8), House::box(9)}));
  // Naked singles win over both hidden ones, and r5c5 comes before r6c6 although it is written
  // later.
  EXPECT_EQ(findSingle(boardOf(inRow + inBox + "r6c6{2} r5c5{3}")),
            (Single{Cell::fromId(55), Digit(3)}));
}

TEST(Step, PlacesASingleAndPropagatesItAtTheNextClick) {
  TechniqueList list;
  Solve solve = solveOf(boardOf("r1c1:4 r5c5{3}"));
  EXPECT_TRUE(std::holds_alternative<Single>(nextStep(solve, list)));
  EXPECT_EQ(solve.fillOrder()[Cell::fromId(55)], 2);
  // The placement alone leaves the 3 in the cells that see r5c5. The next click strikes it from
  // all 20 of them: eight in the row, eight in the column and four more in the box.
  EXPECT_TRUE(solve.board().has(Cell::fromId(51), Digit(3)));
  EXPECT_EQ(std::get<Propagation>(nextStep(solve, list)).struck.size(), 20);
  EXPECT_EQ(ids(solve.cause(Cell::fromId(51), Digit(3))), "55");
  // The list has no rows of its own, so the walk ends at 4, the first number it looks for.
  EXPECT_EQ(std::get<EndOfList>(nextStep(solve, list)).order, 4);
}

TEST(Step, FillsADeadCellOnlyWhenTheGridIsAllButFull) {
  for (auto [emptied, completes] : {std::pair("11 55", true), {"11 55 99", false}}) {
    Grid givens = gridFromText(kEasySolution);
    for (Cell cell : cells(emptied)) givens[cell].reset();
    Solve solve(givens);
    // 5 is the solution's digit for r1c1 and its last candidate, so the cell is dead from the
    // start. With two empty cells teaching still ends in a completion, with three it does not.
    solve.strike({Cell::fromId(11), Digit(5)});
    TechniqueList list;
    EXPECT_EQ(std::holds_alternative<Completion>(tools::teachToEnd(solve, list)), completes);
  }
}

TEST(Step, CallsAFullGridWithARepeatedDigitAContradiction) {
  // Row 1 becomes 441978263: full, but with two 4s.
  Solve solve(gridFromText("4" + std::string(kEasySolution + 1)));
  EXPECT_TRUE(std::holds_alternative<Contradiction>(*builtInStep(solve)));
  EXPECT_TRUE(std::holds_alternative<Contradiction>(*quickSolve(solve)));
  EXPECT_TRUE(std::holds_alternative<Contradiction>(nextHint(solve, {})));
}

TEST(Step, MarksAnEmptyHouseWithTwoPlacesForEveryDigitAtTheEndOfTheList) {
  // With {19} at the end, each digit has exactly two places in row 1 and all nine cells are
  // marked. With {129}, 2 has a third place and nothing is marked.
  const std::string ring =
      "r1c1{12} r1c2{23} r1c3{34} r1c4{45} r1c5{56} r1c6{67} r1c7{78} r1c8{89} ";
  TechniqueList list;
  for (auto [last, marked] : {std::pair("r1c9{19}", 9), {"r1c9{129}", 0}}) {
    Solve solve = solveOf(boardOf(ring + last));
    EXPECT_EQ(std::get<EndOfList>(walkList(solve, list)).graveCells.size(), marked);
  }
}

TEST(Walk, RunsTheFirstRowOfEachNumberFromFourUntilAGap) {
  // 3 lies before the walked numbers. Of the two rows numbered 5, the first does not run, and the
  // second is not tried in its place. 7 is resting, and the missing 9 ends the walk before 10. A
  // row whose module does not exist still counts as run.
  EXPECT_EQ(walked({{.order = 3},
                    {.order = 6},
                    {.order = 4, .module = "程序999"},
                    {.order = 5, .switchedOn = 2},
                    {.order = 5},
                    {.order = 7, .resting = 1},
                    {.order = 8},
                    {.order = 10}}),
            (std::vector{4, 6, 8}));
}

TEST(Walk, PassesTheArgumentsThatAreNotZero) {
  const auto passed = [](int first, int second) {
    return TechniqueRow{.firstArgument = first, .secondArgument = second}.arguments();
  };
  // A zero is left out and the next argument moves up, so 0 and 2 give 2 and 0. A negative one
  // leaves no arguments at all.
  EXPECT_EQ(passed(0, 2), (Arguments{2, 0}));
  EXPECT_EQ(passed(4, 2), (Arguments{4, 2}));
  EXPECT_FALSE(passed(4, -1));
}

TEST(Walk, MarksCountsAndRestsTheRowThatFired) {
  TechniqueList list({{.order = 4, .module = "程序14", .restsAfterFind = 1, .findCount = 99998},
                      {.order = 5, .module = "程序14"}});
  // Row 0 fires, sits out one walk while row 1 fires in its place, then fires again.
  for (int expected : {0, 1, 0}) {
    Solve solve = stuckAfterSingles(kNeedsIntersection);
    EXPECT_EQ(std::get<TechniqueFind>(walkList(solve, list)).row, expected);
  }
  // Two finds after 99998 the count is 2, so it starts over instead of growing to six digits.
  EXPECT_EQ(list.rows()[0].findCount, 2);
  EXPECT_FALSE(list.isHighestUsed(list.rows()[0]));
  list.startPuzzle();
  EXPECT_EQ(list.usedCount(), 0);
  // Row 0 rests again after its second find, and starting a puzzle ends that rest.
  EXPECT_TRUE(list.rows()[0].runs());
}

TEST(Grading, GoesByTheRowsUsed) {
  const std::vector<std::tuple<std::vector<std::string>, std::string, std::string>> cases = {
      {{}, "容易", "容易"},
      {{"程序96"}, "容易", "中等"},
      {{"程序14", "程序108"}, "中等", "中等"},
      {{"程序095"}, "困难", "困难"},
      {{"程序097", "程序094"}, "骨灰", "骨灰"},
  };
  for (const auto& [modules, taught, quick] : cases) {
    // This first row has no used mark, so it must not affect the grade, whatever rows follow.
    std::vector<TechniqueRow> rows = {{.module = "程序096"}};
    for (const std::string& module : modules) {
      // The name starts with a space that the expected highest technique does not have.
      rows.push_back({.module = module, .name = " " + module, .usedMark = "**"});
    }
    const TechniqueList list(rows);
    EXPECT_EQ(gradeTaught(list).grade, taught);
    EXPECT_EQ(gradeQuickSolved(list).grade, quick);
    EXPECT_EQ(gradeQuickSolved(list).highestTechnique,
              modules.empty() ? "区块摒除法" : modules.back());
  }
}

TEST(Hint, PointsAtASingleThenPlacesItUnlessItsCellChanged) {
  Solve solve = solveOf(boardOf("r5c5{3}"));
  EXPECT_TRUE(std::holds_alternative<Single>(nextHint(solve, {})));
  EXPECT_TRUE(solve.board().isEmpty(Cell::fromId(55)));
  // Copied between the two clicks, so the copy holds the same pending hint. A 3 in r5c1 then takes
  // the 3 from r5c5, and the hint lapses.
  Solve overtaken = solve;
  EXPECT_EQ(std::get<Propagation>(nextHint(solve, {})).placed.cell.id(), 55);

  overtaken.place(Cell::fromId(51), Digit(3));
  EXPECT_TRUE(std::holds_alternative<NoHint>(nextHint(overtaken, {})));
}

TEST(Hint, StrikesOneSubsetAtATime) {
  Solve solve = solveOf(boardOf("r1c1{12} r2c2{12} r8c8{34} r9c9{34}"));
  // Box 1 and box 9 each hold a naked pair. Only the first is struck: r3c3 loses its 1, while r7c7
  // keeps its 3.
  EXPECT_EQ(ids(std::get<SubsetHint>(nextHint(solve, {})).subset.leadingStrike().cause), "11 22");
  EXPECT_FALSE(solve.board().has(Cell::fromId(33), Digit(1)));
  EXPECT_TRUE(solve.board().has(Cell::fromId(77), Digit(3)));
}

TEST(Hint, FallsBackOnTheStoredSolveIfItHasADigit) {
  Solve solve;
  PerCell<int> stored;
  // The lowest stored number comes first, so r9c9 with 7 is hinted before r1c2 with 8. Its digit,
  // 5, comes from the stored grid.
  stored[Cell::fromId(99)] = 7;
  stored[Cell::fromId(12)] = 8;
  solve.adoptFillOrder(stored);
  EXPECT_TRUE(std::holds_alternative<NoHint>(nextHint(solve, {})));
  EXPECT_EQ(tools::codeOf(std::get<StoredHint>(nextHint(solve, gridFromText(kEasySolution))).next),
            995);
}

TEST(Correction, UndoesEverythingThatRestedOnTheWrongDigit) {
  const Grid solution = gridFromText(kEasySolution);
  Solve solve(gridFromText(kEasy));
  // The solution has 1 in r1c3 and 4 in r1c2, so both entries are wrong. The strike after them
  // takes the right digit, 9, from r1c4.
  solve.place(Cell::fromId(13), Digit(3));
  solve.place(Cell::fromId(12), Digit(2));
  solve.strike({Cell::fromId(14), Digit(9)});
  const WrongDigit wrong = findWrongDigit(solve.board(), solution).value();
  // The search goes by place in the grid, not by time of entry: r1c2 is reported although r1c3 was
  // filled first.
  EXPECT_EQ(tools::codeOf(wrong.entered), 122);
  Grid corrections;
  corrections[wrong.entered.cell] = wrong.right;
  solve.correct(corrections);
  EXPECT_TRUE(solve.board().has(Cell::fromId(14), Digit(9)));
  // r1c7 sees the given 4 in r8c7 as well as the corrected one in r1c2, and the given stays the
  // cause. In r7c2 only the corrected 4 can be the cause.
  EXPECT_EQ(ids(solve.cause(Cell::fromId(17), Digit(4))), "87");
  EXPECT_EQ(ids(solve.cause(Cell::fromId(72), Digit(4))), "12");
  EXPECT_EQ(tools::codeOf(findWrongDigit(solve.board(), solution)->entered), 133);
  // An empty solution has nothing to compare with, so no digit counts as wrong.
  EXPECT_FALSE(findWrongDigit(solve.board(), {}));
}

// "a4 b5 c200": each row after the built-in ones, with its order number.
std::string ordersOf(const TechniqueList& list) {
  std::string text;
  for (const TechniqueRow& row : list.rows()) {
    if (!row.isBuiltIn()) text += row.module + std::to_string(row.order) + " ";
  }
  return text;
}

TEST(ListEdit, RenumbersParksAndReturnsToTheBaseOrder) {
  using enum ListEdit::Scope;
  ListEdit reorder(listOf({"a", "b", "c", "d"}), kWorkingOrder);
  // The first three rows shown are built in, and switching one off has no effect. Row 3 is a, 4 is
  // b, 5 is c and 6 is d.
  reorder.shown(0).switchedOn = 0;
  reorder.shown(1).order = 250;
  reorder.shown(4).switchedOn = 0;
  reorder.shown(5).order = 4;
  reorder.shown(6).order = 1;
  const TechniqueList reordered = std::move(reorder).finish();
  // d asked for 1 but gets 4, the first number after the built-in rows. a and c both asked for 4
  // and keep their old sequence. b, switched off, is parked at 200.
  EXPECT_EQ(ordersOf(reordered), "d4 a5 c6 b200 ");
  EXPECT_TRUE(reordered.rows()[0].runs());
  // The three built-in rows and d, a and c: the parked row is not shown.
  EXPECT_EQ(ListEdit(reordered, kWorkingOrder).shownCount(), 6);
  // Finishing an edit of the whole list returns the rows to their base order, with b still parked.
  EXPECT_EQ(ordersOf(ListEdit(reordered, kWholeList).finish()), "a4 c5 d6 b200 ");

  ListEdit choose(reordered, kWholeList);
  choose.shown(4).switchedOn = 1;
  // The whole list is shown in base order, so this row is a again, not d.
  choose.shown(3).order = 9;
  const TechniqueList chosen = std::move(choose).finish();
  EXPECT_EQ(ordersOf(chosen), "b4 c5 d6 a7 ");
  // Unlike the working order, an edit of the whole list also sets the base order, so a second edit
  // changes nothing.
  EXPECT_EQ(ordersOf(ListEdit(chosen, kWholeList).finish()), "b4 c5 d6 a7 ");
}

TEST(ShippedList, HasARowForEveryModuleAndAModuleForEveryRow) {
  const TechniqueList list = tools::shippedList();
  for (const TechniqueRow& row : list.rows()) {
    EXPECT_EQ(findModule(row.module) == nullptr, row.isBuiltIn()) << row.module;
    EXPECT_EQ(row.switchedOn == 0, row.module == "程序09") << row.module;
  }
  for (const Module& module : allModules()) {
    // Comparing addresses finds duplicates: of two modules with the same key, the lookup can
    // return only one.
    EXPECT_EQ(findModule(module.key()), &module) << "twice: " << module.key();
    EXPECT_GT(std::ranges::count(list.rows(), module.key(), &TechniqueRow::module), 0)
        << module.key();
  }
}

}  // namespace
}  // namespace qelvani::test
