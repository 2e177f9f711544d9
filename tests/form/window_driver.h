#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "form/widgets/main_window.h"
#include "support/data_folder.h"

namespace qelvani::test {

// Drives the real window as a user would. Controls are named by their path: "Form2.Label1".
class WindowDriver : public testing::Test {
 protected:
  explicit WindowDriver(const TechniqueList& list = listOf({"程序14", "程序15"}));

  template <typename Widget = QWidget>
  Widget& find(const QString& path) {
    return dynamic_cast<Widget&>(widgetAt(path));
  }
  std::string textOf(const QString& label) { return find<QLabel>(label).text().toStdString(); }
  const Display& display() const { return window.session().display; }

  // Fails the test if the user could not click it.
  void click(const QString& button);
  // Clicks a button that opens the browser, and lets `use` work in it until that closes it.
  void browseWith(const QString& button, const std::function<void(QTableView&)>& use);
  // 125: the square of candidate 5 in cell 12.
  void clickSquare(int code);
  // Holds the left button down over one square, then moves over another and lets go.
  void pressSquare(int code);
  void releaseOver(int code);
  void hoverSquare(int code);
  // Presses the left button at a point of the board, slides it across the screen and lets go.
  void dragOnBoard(QPoint from, QPoint by);
  static QPoint middleOf(int code);
  void typeKeys(const QString& keys);
  void paste(const QString& text);
  void focusWindow();

  DataFolder data;
  MainWindow window{data.path()};

 private:
  QWidget& widgetAt(const QString& path);
};

}  // namespace qelvani::test
