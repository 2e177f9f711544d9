#pragma once

#include <QDialog>
#include <functional>

#include "display/display.h"
#include "form/widgets/look.h"
#include "library/banks.h"

namespace qelvani {

using Action = std::function<void()>;

// A framed dialog without a title bar, centred and on top, that blocks nothing. The display says
// when it shows; Escape does what its closing button does.
class Dialog : public QDialog {
 public:
  void display(bool visible);
  void reject() override { dismiss_(); }

 protected:
  Dialog(QWidget* parent, const QString& name, int frameWidth, Action dismiss);

  QPushButton* addButton(int number, std::string_view caption, Action action);
  void paintEvent(QPaintEvent* event) override;

 private:
  int frameWidth_;
  Action dismiss_;
};

// One or two lines of text over a row of buttons, the last of which only closes the dialog.
class MessageDialog : public Dialog {
 public:
  struct Choice {
    std::string_view caption;
    Action action;
  };

  MessageDialog(QWidget* parent, const QString& name, QSize size, int frameWidth,
                const std::vector<Choice>& choices);

  void display(const Message& message);

 private:
  Label* first_;
  Label* second_;
};

class InstructionsDialog : public Dialog {
 public:
  InstructionsDialog(QWidget* parent, const Action& close);

 protected:
  void mouseReleaseEvent(QMouseEvent* /*event*/) override { reject(); }
};

class BankChooser : public Dialog {
 public:
  BankChooser(QWidget* parent, const std::function<void(const Bank&)>& choose, const Action& close);
};

void centreOnScreen(QWidget& window);

}  // namespace qelvani
