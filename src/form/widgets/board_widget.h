#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "display/display.h"

namespace qelvani {

// Draws the 81 values and 729 squares, with the axes beside them. It lies in the window's corner,
// so its coordinates are those of display/geometry.h. It never takes the keyboard focus.
class BoardWidget : public QWidget {
 public:
  explicit BoardWidget(QWidget* parent);

  void display(const BoardView& view);

  // A click is a press and a release of the left button over the same square.
  std::function<void(Candidate)> onClick;
  std::function<void(Candidate)> onHover;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  BoardView view_;
  std::optional<Candidate> pressed_;
};

}  // namespace qelvani
