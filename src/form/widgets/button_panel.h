#pragma once

#include <QPushButton>
#include <map>

#include "display/display.h"

namespace qelvani {

// The main window's buttons, a row for each kind of work.
class ButtonPanel : public QWidget {
 public:
  explicit ButtonPanel(QWidget* parent);

  void display(const Display& display);
  QPushButton* operator[](Button button) const { return buttons_.at(button); }

 private:
  std::map<Button, QPushButton*> buttons_;
};

}  // namespace qelvani
