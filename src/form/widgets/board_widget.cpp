/*
 * Paints a board from a stored view and turns mouse events into calls that name a candidate.
 * display() keeps a copy of the view and asks for a repaint, and paintEvent() works from that copy
 * in layers: values, squares, grid, links, frames. Press and release share pressed_, which holds
 * the square until the button goes up. onClick and onHover are called without a test, so both must
 * be set before the mouse reaches the board.
 */
#include "form/widgets/board_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "display/geometry.h"
#include "form/widgets/look.h"

namespace qelvani {
namespace {

constexpr int kBoardSize = 9 * kCellSize;

QRect squareOfSide(Point corner, int side) { return {corner.x, corner.y, side, side}; }

void addAxes(QWidget* board) {
  constexpr std::array kColumnLabels = {107, 108, 109, 110, 120, 130, 140, 150, 160};
  constexpr std::array kRowLabels = {170, 180, 190, 200, 201, 202, 203, 204, 205};
  const auto add = [&](int name, int number, QRect area) {
    (new Label(board, QString("Label%1").arg(name), 13, kMutedColour, std::to_string(number)))
        ->placed(area, Qt::AlignHCenter);
  };
  for (int i = 0; i < 9; ++i) {
    const int start = kBoardOrigin + i * kCellSize;
    add(kColumnLabels[i], i + 1, {start, 2, kCellSize, kBoardOrigin - 4});
    add(kRowLabels[i], 10 * (i + 1), {2, start, kBoardOrigin - 4, kCellSize});
  }
}

void drawNumber(QPainter& painter, QRect area, int number, Style style) {
  painter.fillRect(area, toQt(style.paper));
  // Equal ink and paper mark a number that is not to be read; the paper is still filled.
  if (number == 0 || style.ink == style.paper) return;
  painter.setPen(toQt(style.ink));
  painter.drawText(area, Qt::AlignCenter, QString::number(number));
}

void drawCells(QPainter& painter, const BoardView& view) {
  painter.setFont(fontOfSize(46));
  // The values come first because each fills its whole cell, and would wipe out the squares if
  // drawn after them.
  for (Cell cell : kCells) {
    drawNumber(painter, squareOfSide(cornerOf(cell), kCellSize),
               view[cell].value ? view[cell].value->value() : 0, view[cell].style);
  }
  // Some of the fixed colour pairs are faint, and need the heavier stroke.
  const QFont plain = fontOfSize(17);
  const QFont heavy = fontOfSize(17, true);
  for (Cell cell : kCells) {
    for (Digit digit : kDigits) {
      const Square& square = view.square(cell, digit);
      if (!square.visible) continue;
      painter.setFont(square.style.paper == kWhite ? plain : heavy);
      drawNumber(painter, squareOfSide(cornerOf({cell, digit}), kSquareSize), square.number,
                 square.style);
    }
  }
}

void drawLine(QPainter& painter, Leg leg, int thickness, Colour colour) {
  // Grows the leg by half the thickness on every side: a horizontal leg 100 long drawn 4 thick
  // becomes 104 by 4, so lines that meet at a corner leave no notch.
  painter.fillRect(leg.start.x - thickness / 2, leg.start.y - thickness / 2, leg.width + thickness,
                   leg.height + thickness, toQt(colour));
}

void drawGrid(QPainter& painter) {
  // Thin lines go first, so that the box lines at 0, 3, 6 and 9 run unbroken over them.
  for (bool boxLines : {false, true}) {
    for (int i = 0; i <= 9; ++i) {
      if ((i % 3 == 0) != boxLines) continue;
      const int at = kBoardOrigin + i * kCellSize;
      for (Leg line :
           {Leg{{kBoardOrigin, at}, kBoardSize, 0}, Leg{{at, kBoardOrigin}, 0, kBoardSize}}) {
        drawLine(painter, line, boxLines ? 4 : 2, boxLines ? kGridColour : Colour{150, 159, 172});
      }
    }
  }
}

void drawFrame(QPainter& painter, Point corner, int side, int thickness, Colour colour) {
  for (int offset : {0, side}) {
    drawLine(painter, {{corner.x, corner.y + offset}, side, 0}, thickness, colour);
    drawLine(painter, {{corner.x + offset, corner.y}, 0, side}, thickness, colour);
  }
}

std::optional<Candidate> squareUnder(const QMouseEvent& event) {
  // Rounding down sends -0.5 to -1, where truncation would give 0 and pull the point onto the
  // widget's first pixel.
  return squareAt({qFloor(event.position().x()), qFloor(event.position().y())});
}

}  // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("Board");
  setGeometry(0, 0, kBoardSize + 2 * kBoardOrigin, kBoardSize + 2 * kBoardOrigin);
  // Without tracking, moves would arrive only while a button is held, and onHover would miss the
  // rest.
  setMouseTracking(true);
  addAxes(this);
}

void BoardWidget::display(const BoardView& view) {
  if (view == view_) return;
  view_ = view;
  update();
}

void BoardWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawCells(painter, view_);
  drawGrid(painter);
  for (Link link : view_.links) {
    for (Leg leg : legsOf(link)) drawLine(painter, leg, 2, kRose);
  }
  if (view_.frames.visible) {
    drawFrame(painter, cornerOf(view_.frames.cell), kCellSize, 4, kAzure);
    drawFrame(painter, cornerOf(view_.frames.candidate), kSquareSize, 3, kDeepOrange);
  }
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  const std::optional<Candidate> square = squareUnder(*event);
  if (!square) return event->ignore();  // The margin drags the window.
  if (event->button() == Qt::LeftButton) pressed_ = square;
}

// Sliding off the square before letting go takes the click back. A release with no press of
// ours pending ends a drag from the margin, which is the window's to end.
void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return event->ignore();
  // Cleared before the callback, so the press is used up whatever onClick does. A release off the
  // squares gives nullopt, which equals no candidate.
  const Candidate pressed = *std::exchange(pressed_, std::nullopt);
  if (pressed == squareUnder(*event)) onClick(pressed);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
  if (const std::optional<Candidate> square = squareUnder(*event)) onHover(*square);
  // Ignored even over a square, so that the move also reaches the parent.
  event->ignore();
}

}  // namespace qelvani
