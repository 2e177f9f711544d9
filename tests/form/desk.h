/*
 * Lets tests work the program as a user would, through commands performed on a session, and read
 * the outcome from its display and data folder. The helpers wrap each input in session.perform, so
 * it takes the same way as a button press. Where a command opens a sheet, the scripted host
 * answers in place of the browser.
 */
#pragma once

#include <gtest/gtest.h>

#include "form/commands.h"
#include "support/boards.h"
#include "support/data_folder.h"

namespace qelvani::test {

// A browser that does what the test says, or else closes at once.
struct ScriptedHost : Host {
  int browse(const Sheet& sheet) override { return script ? script(sheet) : sheet.startRow; }
  void showProgress() override {}

  std::function<int(const Sheet&)> script;
};

// The program without its window.
class Desk : public testing::Test {
 protected:
  explicit Desk(const TechniqueList& list = listOf({"程序14", "程序15"})) : data(list) {}

  void press(const std::function<void(Session&)>& command, int times = 1) {
    while (times-- > 0) session.perform(command);
  }
  void pick(int row) {
    host.script = [row](const Sheet&) { return row; };
    press(commands::browsePuzzles);
    // Without this, sheets opened later would be answered with the same row.
    host.script = {};
  }
  void chooseBank(const Bank& bank) {
    press([&](Session& each) { commands::chooseBank(each, bank); });
  }
  void paste(const std::string& text) {
    // Input has to be started before the text is put in place and saved.
    press(commands::startInput);
    display.pasteText = text;
    press(commands::savePasted);
  }
  void type(int cell, int digit) {
    press([&](Session& each) {
      // Digit 0 clears the cell: it is passed on as no digit.
      commands::commitEntry(each, Cell::fromId(cell),
                            digit ? std::optional(Digit(digit)) : std::nullopt);
    });
  }
  void click(int code) {
    // The code is cell and digit, so 124 is the 4 of cell 12.
    press([&](Session& each) {
      commands::clickSquare(each, {Cell::fromId(code / 10), Digit(code % 10)});
    });
  }

  // "2 3 4": the numbers of the enabled buttons, apart from those that always are.
  std::string enabled() const {
    std::string numbers;
    for (int number : {1, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20}) {
      if (display.buttons.isEnabled(Button(number))) numbers += std::to_string(number) + " ";
    }
    return std::string(trimmed(numbers));
  }
  std::string message() const {
    // A hidden message counts as none, whatever text it still holds.
    return display.message.visible ? display.message.first.text + "|" + display.message.second.text
                                   : "";
  }
  const Square& square(int code) const {
    return display.board.square(Cell::fromId(code / 10), Digit(code % 10));
  }
  const CellView& cell(int id) const { return display.board[Cell::fromId(id)]; }
  const Collection& working() const { return session.library.working(); }

  // The order matters: the session is built from the folder and the host, and display refers into
  // the session, so each must be declared after what it uses.
  DataFolder data;
  ScriptedHost host;
  Session session{data.path(), host};
  Display& display = session.display;
};

}  // namespace qelvani::test
