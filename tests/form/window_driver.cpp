/*
 * Turns paths and square codes into Qt events on the real window, and starts the test program.
 * widgetAt resolves a path to a widget, on which the clicking and typing helpers rely. Modal
 * browsers are served from a timer, because the click that opens one does not return until it
 * closes. main selects the offscreen platform, so no screen is needed.
 */
#include "form/window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTimer>

#include "display/geometry.h"
#include "form/widgets/look.h"

namespace qelvani::test {
// The data folder is a member declared before the window, so its tables exist when the window
// opens them.
WindowDriver::WindowDriver(const TechniqueList& list) : data(list) {
  window.show();
  focusWindow();
}

QWidget& WindowDriver::widgetAt(const QString& path) {
  const QString form = path.section('.', 0, 0);
  const QString control = path.section('.', 1);
  QWidget* top = form == "Form1" ? &window : window.findChild<QWidget*>(form);
  if (top && control.isEmpty()) return *top;
  // Forms reuse control names: Command1 exists in Form1, Form2 and Form3. The search from the main
  // window finds them all, and the comparison of top-level windows picks the right one. With an
  // unknown form top is null, nothing matches, and the call throws.
  for (QWidget* widget : window.findChildren<QWidget*>(control)) {
    if (widget->window() == top) return *widget;
  }
  throw std::runtime_error("no control " + path.toStdString());
}

void WindowDriver::click(const QString& button) {
  QWidget& widget = find(button);
  // A failed assertion leaves click() only; the test records the failure and goes on.
  ASSERT_TRUE(widget.isVisible() && widget.isEnabled()) << button.toStdString();
  QTest::mouseClick(&widget, Qt::LeftButton);
}

void WindowDriver::browseWith(const QString& button, const std::function<void(QTableView&)>& use) {
  QTimer timer;
  timer.setSingleShot(true);
  // Armed before the click, the timer fires in the browser's own event loop. The references
  // captured here stay valid because click() returns only after that loop has ended.
  timer.callOnTimeout([&] {
    auto& browser = find<QDialog>("Browser");
    use(*browser.findChild<QTableView*>());
    EXPECT_FALSE(browser.isVisible());
    // If `use` left the browser open, this closes it, so a failing test does not hang.
    browser.reject();
  });
  timer.start(0);
  click(button);
  focusWindow();
}

QPoint WindowDriver::middleOf(int code) {
  // 125 splits into cell 12 and digit 5.
  const Point corner = cornerOf({Cell::fromId(code / 10), Digit(code % 10)});
  return {corner.x + kSquareSize / 2, corner.y + kSquareSize / 2};
}

void WindowDriver::clickSquare(int code) {
  QTest::mouseClick(&find("Form1.Board"), Qt::LeftButton, {}, middleOf(code));
}

void WindowDriver::pressSquare(int code) {
  QTest::mousePress(&find("Form1.Board"), Qt::LeftButton, {}, middleOf(code));
}

void WindowDriver::releaseOver(int code) {
  QTest::mouseMove(&find("Form1.Board"), middleOf(code));
  QTest::mouseRelease(&find("Form1.Board"), Qt::LeftButton, {}, middleOf(code));
}

void WindowDriver::hoverSquare(int code) {
  // No button is given, so the board sees a hover and not a drag. sendEvent delivers at once,
  // before this function returns.
  QMouseEvent move(QEvent::MouseMove, middleOf(code), window.mapToGlobal(middleOf(code)),
                   Qt::NoButton, {}, {});
  QApplication::sendEvent(&find("Form1.Board"), &move);
}

// The events go to the board, as the press makes it take them wherever the pointer goes.
void WindowDriver::dragOnBoard(QPoint from, QPoint by) {
  auto& board = find("Form1.Board");
  // The end is fixed on the screen, because the board may move along with the window. A drag by
  // (50, 40) from (5, 277) moves to (55, 317) on the board; if the window follows, the release is
  // at (5, 277) again.
  const QPoint end = board.mapToGlobal(from) + by;
  QTest::mousePress(&board, Qt::LeftButton, {}, from);
  QTest::mouseMove(&board, board.mapFromGlobal(end));
  QTest::mouseRelease(&board, Qt::LeftButton, {}, board.mapFromGlobal(end));
}

// A tab in `keys` is the Tab key.
void WindowDriver::typeKeys(const QString& keys) {
  for (QChar key : keys) {
    // Asked anew for each key, since a Tab moves the focus to another box.
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    key == '\t' ? QTest::keyClick(target, Qt::Key_Tab) : QTest::keyClick(target, key.toLatin1());
  }
}

void WindowDriver::paste(const QString& text) {
  QApplication::clipboard()->setText(text);
  click("Form1.Text1");
  QTest::keyClick(&find("Form1.Text1"), Qt::Key_V, Qt::ControlModifier);
}

void WindowDriver::focusWindow() {
  // The first round handles events still waiting from shown or closed windows, the second delivers
  // the activation, without which typed keys might find no focus.
  QApplication::processEvents();
  window.activateWindow();
  QApplication::processEvents();
}

}  // namespace qelvani::test

// Fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Set before QApplication is constructed, as it picks its platform then.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  const QApplication application(argc, argv);
  qelvani::applyLook();
  return RUN_ALL_TESTS();
}
