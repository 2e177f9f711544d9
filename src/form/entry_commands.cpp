/*
 * Takes digits from entry boxes, board squares or a paste and makes them a puzzle in the player
 * bank, or changes the givens of the current one. startInput empties the board and opens the
 * editor; each entry or click then passes through the editor to storeEdits, which writes to the
 * input record or to the library, depending on the mode. Both save buttons meet in save, which
 * loads the new puzzle. While a modification is open the solve stays as it was, and closing
 * rebuilds it from the edited givens.
 */
#include <fmt/format.h>

#include "display/board_painter.h"
#include "form/commands.h"
#include "form/loading.h"
#include "library/entry.h"

namespace qelvani::commands {
namespace {

using enum Button;
using Mode = GridEditor::Mode;

// The puzzle to store: the typed digits if there are enough, else the paste. Says why if neither.
std::optional<Grid> enteredPuzzle(Session& session, SaveButton button) {
  Display& display = session.display;
  const Grid& typed = session.input.digits;
  const int typedCount = filledCells(typed).size();
  const bool enoughTyped = typedCount >= kFewestTypedGivens;

  // Enough typed digits win over a paste; the paste is parsed only when the typed ones are too
  // few. No repetition is looked for on this path, whichever button was pressed.
  if (!isBlankPaste(display.pasteText)) {
    const std::optional<Grid> puzzle = enoughTyped ? typed : parsePaste(display.pasteText);
    if (!puzzle) display.message.show("   复制或输入是81个纯数字。", "", kBlue);
    return puzzle;
  }
  // Only the main button looks for repeated digits; the one beside the paste box goes by the count
  // alone.
  const CellSet repeated = button == SaveButton::kMain ? firstRepetition(typed) : CellSet();
  const std::string refusal = enoughTyped ? "" : "对不起，不能保存。";
  if (repeated.any()) {
    display.message.show("   输入错误？", refusal, kBlue);
    inkValues(display.board, repeated, kYellow);
  } else if (typedCount == 0) {
    display.message.show("   您还没有输入呢，就不必保存了吧。", "", kBlue);
  } else if (!enoughTyped) {
    display.message.show("   标准数独结论，提示数不得少于17个,", refusal, kBlue);
  } else {
    return typed;
  }
  return std::nullopt;
}

void save(Session& session, SaveButton button) {
  Display& display = session.display;
  // Opened first because addPuzzle works on the open collection. The bank stays open even if the
  // digits are refused.
  openPlayerBank(session);
  const std::optional<Grid> givens = enteredPuzzle(session, button);
  if (!givens) return;

  std::optional<int> number;
  session.library.change(
      [&](Collection& working) { number = addPuzzle(working, *givens, button); });
  // No number means that nothing was added. The input record and the paste are left as they are.
  if (!number) {
    display.message.show("[玩家输入题]库已满，不能保存。", "请先删除一些数独题。", kBlue);
    return;
  }
  // loadPuzzle hides the message, so the report of success must come after it.
  loadPuzzle(session, pictures::kLoaded);
  leaveInputMode(display);
  session.input = {};
  display.pasteText.clear();
  display.message.show("  数独题已保存在[玩家输入题]库里，编",
                       fmt::format("号{}，点击[解题教学]可逐步解题。", *number), kRose);
  display.buttons.enable(
      {kChooseBank, kBrowse, kDelete, kManual, kTeach, kQuickSolve, kChooseTechniques});
  display.buttons.disable({kSave, kRestart});
}

void openModification(Session& session) {
  Display& display = session.display;
  session.library.change(&Collection::discardSolution);
  display.correction.visible = false;  // It offers a digit of the solution just discarded.
  display.modificationOpen = true;
  // Ended first so that the editor is off, rather than in an earlier mode, if there is no current
  // puzzle to edit.
  session.editor.end();
  if (const PuzzleRecord* puzzle = session.library.working().currentPuzzle()) {
    session.editor.begin(Mode::kModification, puzzle->givens);
  }
  display.picture.largeVisible = false;
  display.picture.caption = "输入错误修改";
  display.buttons.disable({kRestart, kChooseBank, kBrowse, kPrevious, kNext, kTeach, kQuickSolve,
                           kManual, kOrderTechniques, kChooseTechniques});
}

void closeModification(Session& session) {
  Display& display = session.display;
  const PuzzleRecord* puzzle = session.library.working().currentPuzzle();
  display.modificationOpen = false;
  session.editor.end();
  session.breakdown.reset();
  // The edits were stored as they were made, so the record already holds the new givens. With no
  // current puzzle the board becomes empty.
  session.solve = Solve(puzzle ? puzzle->givens : Grid());
  display.picture.showLarge(pictures::kLoaded);
  paintValues(display.board, session.solve.board(), kCells);
  display.buttons.enable({kRestart, kChooseTechniques});
}

// Passes the editor's digits on to the record that its mode works on.
void storeEdits(Session& session) {
  const Grid& digits = session.editor.digits();
  // Input and manual mode share the input record, which solveByHand also starts from. With the
  // editor off nothing is stored.
  if (session.editor.mode() == Mode::kModification) {
    session.library.change([&](Collection& working) { working.setGivens(digits); });
  } else if (session.editor.mode() != Mode::kOff) {
    session.input.digits = digits;
  }
}

}  // namespace

void startInput(Session& session) {
  Display& display = session.display;
  display.message.visible = false;
  session.library.writeBack();
  leavePuzzle(session);
  session.input = {};
  if (TechniqueList* list = session.techniquesIfReadable()) list->clearUsedMarks();

  display.picture.set({pictures::kLoaded.file, "键盘输入/错误修改"});
  display.picture.largeVisible = false;
  display.technique = {.englishName = "复制后，点击框，ctrl+v 粘贴"};
  display.pasteBoxVisible = true;
  display.pasteText.clear();
  display.facts = {};
  paintBoard(display.board, Board());
  inkValues(display.board, kCells, kBlack);
  session.editor.begin(Mode::kInput, session.input.digits);

  display.buttons.enable({kSave, kRestart});
  display.buttons.disable({kModify, kChooseBank, kBrowse, kPrevious, kNext, kDelete, kTeach,
                           kQuickSolve, kBreakdown, kManual, kHint});
}

void saveEntered(Session& session) { save(session, SaveButton::kMain); }

void savePasted(Session& session) { save(session, SaveButton::kBesidePasteBox); }

void toggleModification(Session& session) {
  session.display.modificationOpen ? closeModification(session) : openModification(session);
}

void commitEntry(Session& session, Cell cell, std::optional<Digit> digit) {
  session.editor.commitEntry(cell, digit);
  storeEdits(session);
}

void clickSquare(Session& session, Candidate square) {
  session.editor.click(square);
  storeEdits(session);
}

void uncoverKeypad(Session& session) {
  Display& display = session.display;
  display.picture.largeVisible = false;
  display.picture.smallVisible = true;
  // replayTrial turns the breakdown button off at the end of a replay, so from then on the keypad
  // shows the solve's board again.
  const bool replaying =
      session.breakdown && session.breakdown->replay && display.buttons.isEnabled(kBreakdown);
  paintKeypad(display.keypad,
              replaying ? session.breakdown->replay->board() : session.solve.board());
}

void coverKeypad(Session& session) {
  session.display.picture.largeVisible = true;
  session.display.picture.smallVisible = false;
}

}  // namespace qelvani::commands
