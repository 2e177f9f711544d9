/*
 * Joins the session to the widgets that show it. A click or an entry becomes a command, perform
 * runs it on the session, and refresh then hands the resulting display to the widgets, so a
 * handler need not know which of them changed. While a command is still running, the session can
 * call back through browse and showProgress, which refresh first because perform has not got that
 * far. The widgets belong to the window as Qt children.
 */
#include "form/widgets/main_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "display/messages.h"
#include "form/commands.h"
#include "form/widgets/board_widget.h"
#include "form/widgets/browser.h"
#include "form/widgets/button_panel.h"
#include "form/widgets/dialogs.h"
#include "form/widgets/info_panels.h"
#include "form/widgets/keypad_widget.h"
#include "form/widgets/picture_widget.h"

namespace qelvani {
namespace {

constexpr QSize kWindowSize(1120, 720);
constexpr int kPanelLeft = 696;
constexpr QRect kPictureArea(kPanelLeft, 96, kPanelWidth, KeypadWidget::kSide);
// right() is the last column inside the area, so starting 159 before it with a width of 160 makes
// both rectangles end in the same column.
constexpr QRect kSmallPictureArea(kPictureArea.right() - 159, kPictureArea.top(), 160, 90);
constexpr QRect kSplashArea(22, 130, 652, 435);

MessageDialog* newMessageDialog(QWidget* parent, Action close) {
  auto* dialog = new MessageDialog(parent, "Form2", {312, 122}, 4, {{"关  闭", std::move(close)}});
  dialog->setMinimumSize(260, 104);
  dialog->setSizeGripEnabled(true);
  dialog->setAttribute(Qt::WA_ShowWithoutActivating);
  return dialog;
}

}  // namespace

// The session gets this window as its host before any widget exists, so it must not call back
// during its own construction. The panels have to be made before the connect functions and
// refresh, which use their pointers.
MainWindow::MainWindow(const std::filesystem::path& dataFolder)
    : QWidget(nullptr, Qt::FramelessWindowHint), session_(dataFolder, *this) {
  setObjectName("Form1");
  setWindowTitle("Qelvani");
  setFixedSize(kWindowSize);
  centreOnScreen(*this);
  addPanels(dataFolder);
  addDialogs();
  connectButtons();
  connectGrid();
  setFocus();
  refresh();
}

// The boxes outlive the session by a moment, and must not report losing the focus then.
MainWindow::~MainWindow() { keypad_->display({}); }

// Later siblings lie above earlier ones: the pictures cover the keypad at the same place, and the
// splash, made last, lies over all the rest.
void MainWindow::addPanels(const std::filesystem::path& pictureFolder) {
  board_ = new BoardWidget(this);
  facts_ = new FactsPanel(this);
  facts_->move(kPanelLeft, 12);
  keypad_ = new KeypadWidget(this);
  keypad_->move(kPictureArea.topLeft());
  smallPicture_ = new PictureWidget(this, "Image3", pictureFolder, Qt::KeepAspectRatio);
  smallPicture_->setGeometry(kSmallPictureArea);
  largePicture_ = new PictureWidget(this, "Image2", pictureFolder, Qt::KeepAspectRatio);
  largePicture_->setGeometry(kPictureArea);
  pictureCaption_ = (new Label(this, "Label3", 13, kMutedColour))
                        ->placed({kPanelLeft, 323, kPanelWidth, 20}, Qt::AlignHCenter);
  technique_ = new TechniquePanel(this);
  technique_->move(kPanelLeft, 346);
  buttons_ = new ButtonPanel(this);
  buttons_->move(kPanelLeft, 532);
  new Splash(this, pictureFolder, kSplashArea);
}

void MainWindow::addDialogs() {
  // Makes an action whose command only clears one flag of the display; the refresh after it is
  // what takes the dialog away.
  const auto hiding = [this](bool Display::*visible) {
    return actionFor([visible](Session& session) { session.display.*visible = false; });
  };
  message_ = newMessageDialog(this, actionFor(commands::closeMessage));
  deleteQuestion_ = new MessageDialog(this, "Form3", {312, 122}, 3,
                                      {{"删  除", actionFor(commands::deletePuzzle)},
                                       {"退  出", hiding(&Display::deleteQuestionVisible)}});
  correction_ = new MessageDialog(this, "Form7", {312, 134}, 3,
                                  {{"更  正", actionFor(commands::correctDigit)},
                                   {"退  出", actionFor(commands::keepWrongDigit)}});
  instructions_ = new InstructionsDialog(this, hiding(&Display::instructionsVisible));
  bankChooser_ = new BankChooser(
      this,
      [this](const Bank& bank) {
        // The action is run on the spot, so bank may be captured by reference.
        actionFor([&](Session& session) { commands::chooseBank(session, bank); })();
      },
      hiding(&Display::bankChooserVisible));
}

void MainWindow::connectButtons() {
  using enum Button;
  const ButtonPanel& panel = *buttons_;
  const std::initializer_list<std::pair<QAbstractButton*, Command>> wiring = {
      {panel[kTeach], commands::teach},
      {panel[kBreakdown], commands::breakDown},
      {panel[kHint], commands::hint},
      {panel[kQuickSolve], commands::quickSolve},
      {panel[kManual], commands::solveByHand},
      {panel[kRestart], commands::restart},
      {panel[kChooseBank], commands::openBankChooser},
      {panel[kBrowse], commands::browsePuzzles},
      {panel[kPrevious], commands::previousPuzzle},
      {panel[kNext], commands::nextPuzzle},
      {panel[kInput], commands::startInput},
      {panel[kSave], commands::saveEntered},
      {panel[kModify], commands::toggleModification},
      {panel[kDelete], commands::askToDelete},
      {panel[kOrderTechniques], commands::orderTechniques},
      {panel[kChooseTechniques], commands::chooseTechniques},
      {panel[kInstructions], commands::showInstructions},
      {panel[kExit], commands::prepareExit},
      {technique_->saveButton(), commands::savePasted},
      {largePicture_, commands::uncoverKeypad},
      {smallPicture_, commands::coverKeypad},
  };
  for (const auto& [button, command] : wiring) {
    connect(button, &QAbstractButton::clicked, this, actionFor(command));
  }
  // Slots run in the order they were connected, so prepareExit has finished before the window
  // closes.
  connect(panel[kExit], &QAbstractButton::clicked, this, &QWidget::close);
}

void MainWindow::connectGrid() {
  board_->onClick = [this](Candidate square) {
    perform([&](Session& session) { commands::clickSquare(session, square); });
  };
  // Hovering skips perform and redraws the board alone, which spares a full refresh for each mouse
  // movement.
  board_->onHover = [this](Candidate square) {
    session_.editor.hover(square);
    board_->display(session_.display.board);
  };
  keypad_->onCommit = [this](Cell cell, std::optional<Digit> digit) {
    // Goes straight to perform: actionFor would ask the keypad to commit again from inside its own
    // commit.
    perform([&](Session& session) { commands::commitEntry(session, cell, digit); });
  };
  connect(technique_->pasteBox(), &QLineEdit::textChanged, this,
          [this](const QString& text) { session_.display.pasteText = text.toStdString(); });
}

// A digit still being typed is committed before the command runs, so that saving, for instance,
// includes it.
std::function<void()> MainWindow::actionFor(Command command) {
  return [this, command = std::move(command)] {
    keypad_->commitPending();
    perform(command);
  };
}

void MainWindow::perform(const Command& command) {
  session_.perform(command);
  refresh();
}

void MainWindow::refresh() {
  const Display& display = session_.display;
  keypad_->display(display.keypad);
  board_->display(display.board);
  facts_->display(display.facts);
  technique_->display(display);
  buttons_->display(display);
  largePicture_->display(display.picture.file);
  largePicture_->setVisible(display.picture.largeVisible);
  smallPicture_->display(display.picture.file);
  smallPicture_->setVisible(display.picture.smallVisible);
  pictureCaption_->display(display.picture.caption);
  // During construction only the widgets inside the window are filled; the dialogs wait until it
  // is visible.
  if (!isVisible()) return;

  instructions_->display(display.instructionsVisible);
  bankChooser_->display(display.bankChooserVisible);
  deleteQuestion_->display(
      {.visible = display.deleteQuestionVisible, .first = {}, .second = {display.deleteQuestion}});
  correction_->display(display.correction);
  message_->display(display.message);
}

int MainWindow::browse(const Sheet& sheet) {
  refresh();
  return runBrowser(this, sheet);
}

void MainWindow::showProgress() {
  refresh();
  // Lets the refreshed widgets repaint in mid-command, while clicks and keys stay queued and
  // cannot start a second command inside the first.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A message from start-up waits for the window, so as to appear over it.
void MainWindow::showEvent(QShowEvent* /*event*/) {
  QMetaObject::invokeMethod(this, &MainWindow::refresh, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* /*event*/) {
  keypad_->commitPending();
  // Comes after the commit, whose refresh could put a dialog up again.
  for (QDialog* dialog : findChildren<QDialog*>()) dialog->hide();
}

void MainWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(toQt(kBorderColour));
  // A one-pixel pen draws the right and bottom edges just beyond the rectangle's size, so at the
  // full 1120 by 720 they would fall outside the window.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// With no title bar, the background is the handle. Not every window system will do the moving.
void MainWindow::mousePressEvent(QMouseEvent* event) {
  // When the window system takes over the move, dragOffset_ stays empty and mouseMoveEvent does
  // nothing.
  if (event->button() != Qt::LeftButton || windowHandle()->startSystemMove()) return;
  // Where the window was gripped: a press at (500, 300) with the window at (400, 200) gives (100,
  // 100), and moving the pointer to (520, 310) then puts the window at (420, 210).
  dragOffset_ = event->globalPosition().toPoint() - pos();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  if (dragOffset_) move(event->globalPosition().toPoint() - *dragOffset_);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* /*event*/) { dragOffset_.reset(); }

// Runs an event loop of its own and returns when the dialog is closed or after eight seconds,
// whichever comes first. dialog is declared after reading, so it is destroyed before the loop that
// its action refers to.
void reportFailedStart(const TableError& error) {
  QEventLoop reading;
  const std::unique_ptr<MessageDialog> dialog(newMessageDialog(nullptr, [&] { reading.quit(); }));
  Message message;
  announceFailure(message, error);
  dialog->display(message);
  QTimer::singleShot(std::chrono::seconds(8), &reading, &QEventLoop::quit);
  reading.exec();
}

}  // namespace qelvani
