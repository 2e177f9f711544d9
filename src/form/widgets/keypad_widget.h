#pragma once

#include <QWidget>
#include <functional>

#include "display/display.h"

class QLineEdit;

namespace qelvani {

// The 81 entry boxes. What is typed into one counts when it is left.
class KeypadWidget : public QWidget {
 public:
  static constexpr int kSide = 226;

  explicit KeypadWidget(QWidget* parent);

  void display(const Keypad& keypad);
  // Counts the box being typed into as left. A button need not take the focus, so commands ask.
  void commitPending();

  std::function<void(Cell, std::optional<Digit>)> onCommit;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void commit(Cell cell);

  PerCell<QLineEdit*> boxes_;
  Keypad shown_;
  std::optional<Cell> editing_;
};

}  // namespace qelvani
