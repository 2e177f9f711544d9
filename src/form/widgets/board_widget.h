#pragma once

#include <QWidget>
#include <functional>

#include "display/display.h"

namespace qelvani {

// Draws the 81 values and 729 squares, with the axes beside them. It lies in the window's corner,
// so its coordinates are those of display/geometry.h. It never takes the keyboard focus.
class BoardWidget : public QWidget {
 public:
  explicit BoardWidget(QWidget* parent);

  void display(const BoardView& view);

  std::function<void(Candidate)> onClick;
  std::function<void(Candidate)> onHover;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  BoardView view_;
};

}  // namespace qelvani
