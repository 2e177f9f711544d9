/*
 * Follows a puzzle through teaching, quick solving, hints and the breakdown of a finding, again
 * without a window. The tests keep two things apart: the board in session.solve, which is real,
 * and the board in the display, which may show trial digits for a while. They compare both with
 * what is stored, since a solution may be kept only if it is complete and fits the givens.
 */
#include "form/desk.h"

namespace qelvani::test {
namespace {

using namespace commands;

class Solving : public Desk {
 protected:
  using Desk::Desk;

  void pressQuickSolve() { press(commands::quickSolve); }
  // The button turns itself off when teaching has ended. The limit of 300 turns an endless lesson
  // into a failure; the assertion leaves this helper only, and the calling test continues.
  void teachToEnd() {
    for (int clicks = 0; display.buttons.isEnabled(Button::kTeach); ++clicks) {
      ASSERT_LT(clicks, 300);
      press(teach);
    }
  }
  // Reads what the player sees, which during a replay differs from session.solve.board().
  Grid shownValues() const {
    Grid values;
    for (Cell each : kCells) values[each] = display.board[each].value;
    return values;
  }
};

TEST_F(Solving, APuzzleIsTaughtGradedAndStored) {
  paste(kNeedsIntersection);
  teachToEnd();
  EXPECT_EQ(message(), "    计算完成，怎么样，我还行吧 。|");
  EXPECT_EQ(enabled(), "7 11 14 16 17 18");

  const Collection stored = data.working();
  EXPECT_EQ(stored.currentPuzzle()->grade, "容易");
  EXPECT_EQ(stored.currentPuzzle()->highestTechnique, "区块摒除法 (p35)");
  EXPECT_EQ(stored.currentPuzzle()->solution, shownValues());
  const PerCell<int>& order = stored.currentSolve()->fillOrder;
  // 81 different values mean that no two cells share a place in the order of filling.
  EXPECT_EQ(std::set(order.begin(), order.end()).size(), 81);
  EXPECT_EQ(data.storedRows()[3].findCount, 1);
  press(restart);
  EXPECT_TRUE(display.buttons.isEnabled(Button::kHint));
  // Starting the puzzle again also clears the use counted for its techniques.
  EXPECT_FALSE(data.storedRows()[3].isUsed());
}

TEST_F(Solving, TheQuickSolveStopsForATechniqueAndGradesMoreStrictly) {
  pick(1);
  pressQuickSolve();
  // An empty message shows that the quick solve halted before the end; the next lesson names the
  // technique it halted for.
  EXPECT_EQ(message(), "");
  press(teach);
  EXPECT_EQ(display.technique.englishName, "  4。英文名： Locked Candidate");
  EXPECT_EQ(display.facts.highestTechnique, "区块摒除法 (p35)");
  press(teach);
  pressQuickSolve();
  // Teaching graded a puzzle with this same highest technique 容易; after the quick solve the grade
  // is 中等.
  EXPECT_EQ(data.working().currentPuzzle()->grade, "中等");
  EXPECT_EQ(display.message.first.ink, kRose);
}

TEST_F(Solving, TheBreakdownCyclesThroughThePartsAndTheWhole) {
  pick(1);
  pressQuickSolve();
  press(teach);
  ASSERT_TRUE(display.buttons.isEnabled(Button::kBreakdown));
  const int parts = session.breakdown->explanation.finding.parts.size();
  press(breakDown);
  const BoardView first = display.board;
  // The cycle has one view for each part and one for the whole. With 2 parts, the first press
  // shows part 1, two more lead to the whole, and another returns to part 1.
  press(breakDown, parts);
  EXPECT_NE(display.board, first);
  press(breakDown);
  EXPECT_EQ(display.board, first);
}

TEST_F(Solving, TheEndOfTheListIsStoredAsUnfinished) {
  pick(3);
  teachToEnd();
  EXPECT_EQ(message(), "对不起,算不出来,是不是输入错误，|    或题目有问题？");
  EXPECT_EQ(display.technique.name, " 6。双值挌对数(提示)");
  EXPECT_EQ(data.working().currentPuzzle()->grade, "未完成");
}

TEST_F(Solving, AFalseGridIsNeitherPraisedNorStored) {
  // The first grid is full but wrong from the start. The second adds a 3 in cell 12, where the
  // solution has 4, so solving runs into a contradiction.
  for (const std::string& puzzle : {std::string(81, '1'), "53" + std::string(kEasy + 2)}) {
    paste(puzzle);
    teachToEnd();
    EXPECT_EQ(message(), " 程序错误，请检查数独题输入是否|   有错，可改变程序排序再试试看。");
    EXPECT_EQ(data.working().currentPuzzle()->solved, 0);
  }
}

TEST_F(Solving, AStaleBoardIsNotStoredOverModifiedGivens) {
  press(restart);
  press(toggleModification);
  // The board was loaded while cell 11 held 5. Solving it on gives a grid that does not extend the
  // new given 6, so it must not be marked as solved.
  type(11, 6);
  press(hint);
  pressQuickSolve();
  EXPECT_EQ(data.working().currentPuzzle()->solved, 0);
}

TEST_F(Solving, HintsAloneFinishAStoredPuzzleEvenAfterAPendingSingle) {
  for (int row : {1, 2}) {
    pick(row);
    // One lesson before the hints leaves a finding that may not be carried out yet; the hints must
    // take over from there.
    press(teach);
    for (int presses = 0; message().empty(); ++presses) {
      ASSERT_LT(presses, 200);
      press(hint);
    }
    EXPECT_EQ(message(), "    计算完成，怎么样，还行吧。 |");
    EXPECT_EQ(shownValues(), working().currentPuzzle()->solution);
    EXPECT_EQ(display.facts.filledCount, "81");
  }
}

TEST_F(Solving, TheHintGivesUpOnAPuzzleWithNothingStored) {
  pick(3);
  press(solveByHand);
  while (display.buttons.isEnabled(Button::kHint)) press(hint);
  EXPECT_EQ(message(), "这题目有点难，请选择【解题教学】|  解题完成后再用【解题提示】解题。");
}

TEST_F(Solving, ACorrectionLeftOpenLapsesWithItsMarkOrItsSolution) {
  // The solution has 1 in cell 13, so the 3 is wrong and the hint opens the correction.
  const auto enterWrongDigit = [&] {
    press(restart);
    press(solveByHand);
    click(133);
    press(hint);
    ASSERT_TRUE(display.correction.visible);
  };
  enterWrongDigit();
  press(teach);
  press(correctDigit);
  // Teaching made the open correction void, so accepting it late must not change the digit.
  EXPECT_EQ(cell(13).value, Digit(3));

  enterWrongDigit();
  press(toggleModification);
  EXPECT_FALSE(display.correction.visible);
}

// The list names a single technique, 程序094, so that teaching comes to a trial.
class TrialReplaying : public Solving {
 protected:
  TrialReplaying() : Solving(listOf({"程序094"})) {}

  // Presses at least once, so a second call goes on to a later trial. If teaching ends without a
  // finding, value() throws. The reference points into the session, and a caller that keeps
  // pressing needs a copy.
  const TrialLog& teachToNextTrial() {
    do press(teach);
    while (!session.breakdown && display.buttons.isEnabled(Button::kTeach));
    return session.breakdown.value().explanation.finding.trial.value();
  }
};

TEST_F(TrialReplaying, EndsInTheConclusionThatTheBoardShows) {
  // The trial in row 3 ends at a cell without candidates, the one in row 2 with a full grid.
  for (auto [row, filled] : {std::pair(3, false), {2, true}}) {
    pick(row);
    const TrialLog log = teachToNextTrial();
    const Board board = session.solve.board();
    ASSERT_EQ(!log.deadCell, filled);
    press(breakDown);
    EXPECT_EQ(display.board[log.trial.cell].style, (Style{kMagenta, kLightGreen}));

    BoardView lastMove;
    while (display.buttons.isEnabled(Button::kBreakdown)) {
      // Keeps the view from before each press. When the button goes off, this is the board of the
      // last move, ahead of the final press that brings the conclusion.
      lastMove = display.board;
      press(breakDown);
    }
    if (filled) {
      EXPECT_TRUE(
          std::ranges::all_of(lastMove.cells, [](auto& each) { return each.value.has_value(); }));
    } else {
      // The candidates come from the real board before the trial; the trial must have struck out
      // each of them to leave the cell dead.
      for (Digit digit : board.candidates(*log.deadCell)) {
        EXPECT_EQ(lastMove.square(*log.deadCell, digit).style, kStruckStyle);
      }
    }
    EXPECT_NE(message().find(filled ? "数独解题全部完成" : "没有数字可填"), std::string::npos);
    press(teach);
    // The replay only shows the trial. Going on must leave the real board as it was and clear the
    // trial digits from the display.
    EXPECT_EQ(session.solve.board(), board);
    EXPECT_EQ(shownValues(), board.values());
  }
}

TEST_F(TrialReplaying, LeavesNoDigitBehindWhenInterrupted) {
  for (auto interruption : {hint, solveByHand}) {
    pick(3);
    teachToNextTrial();
    const Grid values = session.solve.board().values();
    press(breakDown, 3);
    // Makes sure that trial digits are on show, so that their absence after the interruption means
    // something.
    EXPECT_NE(shownValues(), values);
    press(interruption);
    EXPECT_EQ(shownValues(), values);
    EXPECT_EQ(session.solve.board().values(), values);
  }
}

class OverlayReplaying : public Solving {
 protected:
  OverlayReplaying() : Solving(listOf({"程序099"})) {
    paste("000000000000680010750000200106020004000509300000008000003000080600000002090000700");
    pressQuickSolve();
    press(teach);
  }
};

TEST_F(OverlayReplaying, ShowsEachTemplateAndNoneBecomesReal) {
  // A copy, since the presses below may replace the breakdown.
  const OverlayTemplates overlay = session.breakdown.value().explanation.finding.overlay.value();
  const Grid values = session.solve.board().values();
  for (CellSet expected : overlay.templates) {
    press(breakDown);
    // Taking away the cells filled before leaves the cells of one template. Digits of the previous
    // template still on show would be counted here.
    EXPECT_EQ(filledCells(shownValues()) - filledCells(values), expected);
  }
  press(breakDown);
  EXPECT_EQ(shownValues(), values);
  // Begins a second round, so that the hint arrives while a template is on show.
  press(breakDown);
  press(hint);
  EXPECT_EQ(session.solve.board().values(), values);
}

}  // namespace
}  // namespace qelvani::test
