/*
 * Shows a 9 by 9 pad of one-character boxes and reports what is typed into them. editing_ is the
 * box whose entry is still open: it is set when a box gets the focus on an enabled keypad, and
 * cleared with a commit when the focus leaves. display() brings the boxes in line with a new
 * keypad without disturbing typing, and commitPending() hands over an open entry while the focus
 * stays. onCommit must be set before either commit.
 */
#include "form/widgets/keypad_widget.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <utility>

#include "form/widgets/look.h"

namespace qelvani {
namespace {

constexpr int kBoxSide = 22;
constexpr int kThickLine = 4;
constexpr int kThinLine = 2;
constexpr int kBlockSide = 3 * kBoxSide + 2 * kThinLine;
static_assert(KeypadWidget::kSide == 3 * kBlockSide + 4 * kThickLine);

int offsetOf(int number) {
  // number runs from 1 to 9. For 5 the sum is 4 + 1 * 74 + 1 * 24 = 102.
  return kThickLine + (number - 1) / 3 * (kBlockSide + kThickLine) +
         (number - 1) % 3 * (kBoxSide + kThinLine);
}

void setPaper(QLineEdit& box, Colour paper) {
  QPalette colours = box.palette();
  colours.setColor(QPalette::Base, toQt(paper));
  colours.setColor(QPalette::Text, Qt::black);
  box.setPalette(colours);
}

}  // namespace

KeypadWidget::KeypadWidget(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSide, kSide);
  auto* oneDigit = new QRegularExpressionValidator(QRegularExpression("[0-9 ]?"), this);
  for (Cell cell : kCells) {
    QLineEdit* box = boxes_[cell] = new QLineEdit(this);
    box->setObjectName(QString("Text%1").arg(cell.id()));
    box->setGeometry(offsetOf(cell.column()), offsetOf(cell.row()), kBoxSide, kBoxSide);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setValidator(oneDigit);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setEnabled(false);
    box->installEventFilter(this);
    setPaper(*box, kWhite);
  }
}

void KeypadWidget::display(const Keypad& keypad) {
  // Disabling a box moves the focus on, which is no entry.
  if (!keypad.enabled) editing_.reset();
  // shown_ is replaced before a box is touched, because disabling one can move the focus and run
  // eventFilter(), which reads shown_.enabled.
  const Keypad before = std::exchange(shown_, keypad);
  for (Cell cell : kCells) {
    const Keypad::Box& box = keypad.boxes[cell];
    // If the keypad's text has not changed since last time, what the user typed stays; a real
    // change overwrites it.
    const bool beingTyped = cell == editing_ && box.text == before.boxes[cell].text;
    if (!beingTyped && boxes_[cell]->text() != toQt(box.text))
      boxes_[cell]->setText(toQt(box.text));
    if (box.paper != before.boxes[cell].paper) setPaper(*boxes_[cell], box.paper);
    boxes_[cell]->setEnabled(keypad.enabled);
  }
}

void KeypadWidget::commitPending() {
  if (editing_) commit(*editing_);
}

void KeypadWidget::commit(Cell cell) {
  // An empty box, a space and 0 all give 0 here, which commits no digit.
  const int value = boxes_[cell]->text().toInt();
  onCommit(cell, value > 0 ? std::optional(Digit(value)) : std::nullopt);
}

void KeypadWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), toQt(kGridColour));
  for (House box : kBoxes) {
    // The gaps left between blocks become the thick lines, those between boxes the thin ones.
    painter.fillRect(QRect(boxes_[box.cells().first()]->pos(), QSize(kBlockSide, kBlockSide)),
                     toQt(kBorderColour));
  }
}

bool KeypadWidget::eventFilter(QObject* watched, QEvent* event) {
  auto* box = static_cast<QLineEdit*>(watched);
  switch (event->type()) {
    case QEvent::FocusIn:
      if (shown_.enabled)
        editing_ = kCells.firstWhere([&](Cell cell) { return boxes_[cell] == box; });
      box->selectAll();
      return false;
    case QEvent::FocusOut:
      // Cleared first, so a display() caused by the commit no longer finds the box being edited.
      if (const std::optional<Cell> left = std::exchange(editing_, std::nullopt)) commit(*left);
      return false;
    case QEvent::KeyPress:  // A key replaces the digit, wherever the cursor is.
    case QEvent::MouseButtonRelease:
      box->selectAll();
      return false;
    default:
      return false;
  }
}

}  // namespace qelvani
