/*
 * Plays whole user journeys on the real main window. Each test gets its own data folder and window
 * from WindowDriver, sends clicks and keys to controls named by path, then reads labels, the
 * session's display or the stored tables. The steps of a test build on one another, so moving one
 * changes what the later checks see.
 */
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "form/widgets/look.h"
#include "form/window_driver.h"

namespace qelvani::test {
namespace {

using Journey = WindowDriver;

TEST_F(Journey, FromTheBankChooserToAFinishedPuzzle) {
  EXPECT_FALSE(find("Form1.Command5").isEnabled());
  EXPECT_FALSE(find("Form1.Text11").isEnabled());
  click("Form1.Image1");
  EXPECT_FALSE(find("Form1.Image1").isVisible());

  click("Form1.Command16");
  browseWith("Form6.Command7", [](QTableView& view) {
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Return);
  });
  EXPECT_EQ(textOf("Form1.Label10"), "4002");
  EXPECT_EQ(find<QAbstractButton>("Form1.Command11").text(), "习题 3(6级)");
  browseWith("Form1.Command11", [](QTableView& view) {
    // visualRect answers in viewport coordinates, so the mouse events go to the viewport and not
    // to the view around it. Row 2 is the third puzzle, hence 4003 below.
    const QPoint row = view.visualRect(view.model()->index(2, 3)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, row);
  });
  EXPECT_EQ(textOf("Form1.Label10"), "4003");

  while (find("Form1.Command5").isEnabled()) click("Form1.Command5");
  EXPECT_EQ(textOf("Form2.Label1"), "    计算完成，怎么样，我还行吧 。");
  EXPECT_EQ(textOf("Form1.Label30"), "81");
  click("Form2.Command1");
  EXPECT_FALSE(find("Form2").isVisible());
}

TEST_F(Journey, PastingSavingAndDeleting) {
  click("Form1.Command3");
  // The line break stands for what often comes along with a copied line; the save must still find
  // the 81 digits.
  paste(QString(kHard) + "\n");
  click("Form1.Command9");
  EXPECT_EQ(toText(data.working().currentPuzzle()->givens), kHard);
  EXPECT_FALSE(find("Form1.Text1").isVisible());
  click("Form1.Command14");
  // The player's bank starts with four puzzles, so the pasted one is 1005, and its deletion falls
  // back to the neighbour 1004.
  EXPECT_EQ(textOf("Form3.Label2"), "是否确定删除编号为 1005的数独题？");
  click("Form3.Command1");
  EXPECT_EQ(textOf("Form1.Label10"), "1004");
  EXPECT_FALSE(find("Form3").isVisible());
}

TEST_F(Journey, TypingAPuzzleAndSavingItWithoutLeavingTheLastBox) {
  click("Form1.Command3");
  click("Form1.Text11");
  // The first box receives x, 7 and then the puzzle's own 5, and must end up with the 5 alone. The
  // 81 digits are joined by 80 tabs, so the focus rests in the last box, Text99.
  typeKeys("x7" + QString(kEasy).split("", Qt::SkipEmptyParts).join('\t'));
  // Without a focus policy the button leaves the focus in Text99, so no focus change hands over
  // the last digit before the save reads it.
  find("Form1.Command1").setFocusPolicy(Qt::NoFocus);
  click("Form1.Command1");
  EXPECT_EQ(toText(data.working().currentPuzzle()->givens), kEasy);
  EXPECT_FALSE(find("Form1.Text99").isEnabled());
}

TEST_F(Journey, ClickingAPuzzleInAndTakingAClickBackThroughItsBox) {
  click("Form1.Command3");
  click("Form1.Text12");
  clickSquare(127);
  EXPECT_EQ(find<QLineEdit>("Form1.Text12").text(), "7");
  typeKeys(" ");
  hoverSquare(558);
  typeKeys("\t");
  // Cell 19 shares row 1 with cell 12, so its candidate 7 can show again only once the 7 is gone
  // from cell 12.
  EXPECT_TRUE(display().board.square(Cell::fromId(19), Digit(7)).visible);

  const Grid givens = gridFromText(kEasy);
  // A given becomes the code of its square: 5 in cell 11 is 11 * 10 + 5 = 115.
  for (Cell cell : filledCells(givens)) clickSquare(cell.id() * 10 + givens[cell]->value());
  click("Form1.Command1");
  EXPECT_EQ(data.working().currentPuzzle()->givens, givens);
}

TEST_F(Journey, ACandidateIsPlacedOnlyIfTheButtonIsLetGoOverIt) {
  click("Form1.Command3");
  // Let go over the square pressed, over another square of its cell, over another cell.
  for (auto [pressed, released, placed] :
       {std::tuple(127, 127, true), {135, 136, false}, {145, 155, false}, {165, 165, true}}) {
    const Cell cell = Cell::fromId(pressed / 10);
    pressSquare(pressed);
    // The press alone must place nothing; the digit waits for the release.
    EXPECT_FALSE(display().board[cell].value) << pressed;
    releaseOver(released);
    EXPECT_EQ(display().board[cell].value,
              placed ? std::optional(Digit(pressed % 10)) : std::nullopt)
        << pressed << " to " << released;
    // The frame follows the pointer even when nothing is placed: after 145 to 155 it surrounds
    // candidate 5 of cell 15.
    EXPECT_EQ(display().board.frames.candidate,
              (Candidate{Cell::fromId(released / 10), Digit(released % 10)}));
  }
}

// With no window manager to move it, the window follows a drag from the board's margin only.
TEST_F(Journey, OnlyADragFromTheMarginMovesTheWindow) {
  // The offscreen platform refuses a system move, so the window has to move itself. If this
  // succeeded, the positions below would test something else.
  ASSERT_FALSE(window.windowHandle()->startSystemMove());
  const auto position = [&] { return std::pair(window.x(), window.y()); };
  // The second round starts from the moved position and would expose an offset left over from the
  // first drag.
  for (int round = 1; round <= 2; ++round) {
    const auto [x, y] = position();
    dragOnBoard({5, 277}, {50, 40});
    EXPECT_EQ(position(), std::pair(x + 50, y + 40)) << "round " << round;
    dragOnBoard(middleOf(555), {60, 30});
    EXPECT_EQ(position(), std::pair(x + 50, y + 40)) << "round " << round;
  }
}

TEST_F(Journey, CorrectingTheGivens) {
  click("Form1.Command7");
  click("Form1.Command10");
  click("Form1.Text11");
  // The 0 empties cell 11 and the tab leads to cell 12, which turns the puzzle's opening 500008
  // into 040008.
  typeKeys("0\t4");
  click("Form1.Command10");
  click("Form1.Command7");
  EXPECT_EQ(toText(window.session().solve.board().values()).substr(0, 6), "040008");
}

TEST_F(Journey, SolvingByHandWithAWrongDigitCorrected) {
  click("Form1.Command7");
  click("Form1.Command6");
  hoverSquare(133);
  EXPECT_EQ(display().board.frames.candidate, (Candidate{Cell::fromId(13), Digit(3)}));
  // The display only says which square is framed; the grabbed pixel shows that the frame is
  // painted too.
  EXPECT_EQ(window.grab().toImage().pixelColor(168, 60 + 24), toQt(kAzure));
  // The solution begins with 541, so the 4 in cell 12 is right and the 3 in cell 13 is wrong.
  clickSquare(124);
  clickSquare(133);
  click("Form1.Command20");
  EXPECT_EQ(textOf("Form7.Label1"), "1行3列3输入错误，正确应该是1。 ");
  // Form7.Command2 leaves the wrong digit standing, so the next hint asks again. Form7.Command1
  // replaces it, after which a hint has nothing to ask.
  click("Form7.Command2");
  click("Form1.Command20");
  click("Form7.Command1");
  click("Form1.Command20");
  EXPECT_FALSE(find("Form7").isVisible());
  EXPECT_EQ(toText(window.session().solve.board().values()).substr(0, 3), "541");
  // The 27 givens and the digits in cells 12 and 13 make 29.
  EXPECT_EQ(textOf("Form1.Label30"), "29");
}

TEST_F(Journey, SwitchingATechniqueOffInTheBrowser) {
  browseWith("Form1.Command18", [&](QTableView& view) {
    view.setCurrentIndex(view.model()->index(3, 4));
    // No Return follows the 0, so closing the browser has to take up the edit as it stands.
    QTest::keyClick(&view, '0');
    click("Browser.Command1");
  });
  EXPECT_EQ(data.storedRows().back().module, "程序14");
  EXPECT_EQ(data.storedRows().back().order, 200);
}

TEST_F(Journey, ThePictureUncoversTheKeypad) {
  click("Form1.Command7");
  click("Form1.Image2");
  EXPECT_EQ(find<QLineEdit>("Form1.Text11").text(), "5");
  click("Form1.Image3");
  EXPECT_TRUE(find("Form1.Image2").isVisible());
}

TEST_F(Journey, TheSplashShrinksAway) {
  QTimer& timer = *window.findChild<QTimer*>("Timer1");
  EXPECT_EQ(timer.interval(), 3000);
  // Restarting with 0 replaces the 3000 ms interval, so the test does not sit through the wait.
  timer.start(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !find("Form1.Image1").isVisible(); }, 60000));
  EXPECT_EQ(find("Form1.Image1").height(), 5);
}

TEST_F(Journey, LeavingBlanksTheInputRecordAndClosesEveryWindow) {
  const std::string blank = data.bytesOf("表1");
  click("Form1.Command2");
  click("Form1.Command3");
  clickSquare(115);
  // Proves that the click was recorded; otherwise the comparison after leaving would hold even if
  // nothing were ever blanked.
  EXPECT_NE(data.bytesOf("表1"), blank);
  click("Form1.Command4");
  EXPECT_EQ(data.bytesOf("表1"), blank);
  EXPECT_FALSE(window.isVisible() || find("Form5").isVisible());
}

}  // namespace
}  // namespace qelvani::test
