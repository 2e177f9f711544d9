/*
 * Checks how puzzles are loaded, entered, saved, deleted and browsed by sending commands to a
 * session without a window. The tests press commands, then compare the display with the tables in
 * the data folder. A script given to the host takes the place of the user in the browser, and file
 * permissions or junk bytes provoke the failures.
 */
#include "form/desk.h"

namespace qelvani::test {
namespace {

using namespace commands;
using Puzzles = Desk;

TEST_F(Puzzles, EachWayOfLoadingSetsItsOwnButtons) {
  EXPECT_EQ(enabled(), "7 11 16 17 18");
  EXPECT_EQ(display.bankCaption, "习题 1(5级)");
  EXPECT_FALSE(square(121).visible);

  press(restart);
  EXPECT_EQ(enabled(), "5 6 7 10 11 12 13 14 16 17 18 19 20");
  EXPECT_EQ(display.picture.caption, "桂林——塔山清影");
  EXPECT_EQ(cell(11).style, kGivenStyle);
  EXPECT_TRUE(square(124).visible);
  // Cell 11 holds a 5, which rules out candidate 5 in cell 12 of the same row, while 4 remains
  // possible.
  EXPECT_FALSE(square(125).visible);
  EXPECT_EQ(display.facts.filledCount, "27");

  // Five presses from 3002 would pass the end of the bank, so the session stays on its last
  // puzzle, 3004.
  press(nextPuzzle, 5);
  EXPECT_EQ(enabled(), "5 6 10 11 12 13 14 16 17 18 19");
  EXPECT_EQ(display.facts.number, "3004");
  chooseBank(kBanks[12]);
  EXPECT_EQ(enabled(), "5 6 11 12 13 16 17 18 19 20");
  EXPECT_EQ(display.bankCaption, "习题 9(8级)");
  chooseBank(kPlayerBank);
  EXPECT_EQ(enabled(), "5 6 11 12 13 14 16 17 18 19 20");
  press(startInput);
  EXPECT_EQ(enabled(), "1 7 17 18");
  paste(kEasy);
  EXPECT_EQ(enabled(), "5 6 11 14 16 17 18 19");
  chooseBank(kBanks[kFirstExerciseBank]);
  // The bank comes back at 3004, the place where it was left, although three other loads came
  // between.
  EXPECT_EQ(display.facts.number, "3004");
}

TEST_F(Puzzles, ASavedPuzzleSurvivesAChooserLeftOpen) {
  press(openBankChooser);
  paste(kHard);
  // The bar separates the two lines of the message.
  EXPECT_EQ(message(), "  数独题已保存在[玩家输入题]库里，编|号1005，点击[解题教学]可逐步解题。");
  EXPECT_EQ(display.facts.grade, "未解");
  chooseBank(kBanks[5]);
  // The bank held four puzzles, so the new one has index 4. It must be in the bank's own tables
  // once another bank is opened.
  EXPECT_EQ(toText(data.stored(kPlayerBank).puzzles.at(4).givens), kHard);
}

TEST_F(Puzzles, RefusedSavesSayWhy) {
  paste("");
  EXPECT_EQ(message(), "   您还没有输入呢，就不必保存了吧。|");
  EXPECT_EQ(display.bankCaption, "玩家输入题");
  paste("123");
  EXPECT_EQ(message(), "   复制或输入是81个纯数字。|");

  press(startInput);
  // Two 5s in row 1 break two rules at once. Saving the paste complains of fewer than 17 givens,
  // saving the typed digits of the repetition, and cell 19 is marked as part of it.
  type(11, 5);
  type(19, 5);
  press(savePasted);
  EXPECT_EQ(message(), "   标准数独结论，提示数不得少于17个,|对不起，不能保存。");
  press(saveEntered);
  EXPECT_EQ(message(), "   输入错误？|对不起，不能保存。");
  EXPECT_EQ(cell(19).style.ink, kYellow);
  EXPECT_EQ(working().puzzles.size(), 4);
}

TEST_F(Puzzles, EnoughTypedDigitsWinOverThePasteAndSkipTheCheck) {
  press(startInput);
  // Seventeen 1s fill cells 11 to 28, so the repetition is certain, but the minimum of 17 digits
  // is met and the second line no longer refuses the save.
  for (int i = 0; i < 17; ++i) type(Cell::fromIndex(i).id(), 1);
  press(saveEntered);
  EXPECT_EQ(message(), "   输入错误？|");
  display.pasteText = kEasy;
  press(saveEntered);
  // The paste has 27 givens, so a count of 17 shows that the typed digits were stored.
  EXPECT_EQ(working().currentPuzzle()->givenCount, 17);
}

TEST_F(Puzzles, DeletingFromAnotherBankShowsThePuzzleThatItAsksAbout) {
  pick(1);
  press(askToDelete);
  EXPECT_EQ(display.deleteQuestion, "是否确定删除编号为 1001的数独题？");
  EXPECT_EQ(session.solve.board().values(), gridFromText(kEasy));
  EXPECT_EQ(data.stored(kBanks[kFirstExerciseBank]).currentPuzzle()->number, 3002);
  press(deletePuzzle);
  EXPECT_EQ(display.facts.number, "1002");

  press(askToDelete);
  // Moving on withdraws the question, and the deletion that follows must then do nothing: of four
  // puzzles only 1001 is gone.
  press(nextPuzzle);
  EXPECT_FALSE(display.deleteQuestionVisible);
  press(deletePuzzle);
  EXPECT_EQ(data.working().puzzles.size(), 3);

  // Three puzzles are left, so the fourth round asks and deletes in an empty bank.
  for (int i = 0; i < 4; ++i) {
    press(askToDelete);
    press(deletePuzzle);
  }
  EXPECT_EQ(data.working(), Collection());
  EXPECT_EQ(display.facts.filledCount, " 0");
}

TEST_F(Puzzles, TheBrowserKeepsNumbersWithinTheBankAndUnique) {
  host.script = [](const Sheet& sheet) {
    // A number of another bank, one already taken, one past the bank's range, a word and an empty
    // text. edit returns something that tests true when it refuses.
    for (const char* refused : {"1001", "3002", "3501", "abc", ""}) {
      EXPECT_TRUE(sheet.edit(0, 0, refused)) << refused;
    }
    EXPECT_FALSE(sheet.edit(0, 0, "3100"));
    EXPECT_FALSE(sheet.edit(0, 8, "好题"));
    return 0;
  };
  press(browsePuzzles);
  EXPECT_EQ(data.working().currentSolve()->number, 3100);
  EXPECT_EQ(data.working().currentPuzzle()->remark, "好题");
}

TEST_F(Puzzles, AFailedSaveIsNoSuccessAndCanBeTriedAgain) {
  chooseBank(kPlayerBank);
  press(startInput);
  display.pasteText = kHard;
  permissions(data.fileOf("表21"), std::filesystem::perms::owner_read);
  press(savePasted);
  EXPECT_EQ(message(), "无法写入 表21.dbf|文件只读，或没有权限。");
  // The puzzle must not stay in memory after the failed write, or the second attempt would leave
  // six instead of five.
  EXPECT_EQ(working().puzzles.size(), 4);
  permissions(data.fileOf("表21"), std::filesystem::perms::owner_all);
  press(savePasted);
  EXPECT_EQ(data.working().puzzles.size(), 5);
}

TEST_F(Puzzles, AnEditThatFailsAsTheBrowserClosesIsReported) {
  permissions(data.fileOf("表21"), std::filesystem::perms::owner_read);
  host.script = [](const Sheet& sheet) {
    sheet.edit(0, 8, "好题");
    // The script ignores the result of the edit, so the failure can reach the player only through
    // the message shown afterwards.
    return sheet.startRow;
  };
  press(browsePuzzles);
  EXPECT_EQ(message(), "无法写入 表21.dbf|文件只读，或没有权限。");
}

TEST(StartUp, NamesADamagedListAndNeverWritesIt) {
  // Desk is not used here, because the list has to be damaged before the session is constructed
  // and reads it.
  const DataFolder data;
  data.overwrite("表4", "junk");
  ScriptedHost host;
  Session session(data.path(), host);
  EXPECT_EQ(session.display.message.first.text, "无法读取 表4.dbf");
  session.perform(restart);
  session.perform(chooseTechniques);
  EXPECT_EQ(session.display.message.first.text, "无法读取 表4.dbf");
  EXPECT_EQ(data.bytesOf("表4"), "junk");
}

}  // namespace
}  // namespace qelvani::test
