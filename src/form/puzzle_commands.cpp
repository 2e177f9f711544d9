/*
 * Puts puzzles of a bank on the board by browsing, stepping, choosing a bank, restarting or
 * deleting. Stepping, browsing and deleting change the library's current puzzle, and loadPuzzle
 * then reads it back, builds a new solve and repaints, after leavePuzzle has ended the editing and
 * dropped the last finding. The commands then set the buttons that suit how the puzzle was
 * reached. Edits accepted in the browser go to the library at once, through editPuzzle.
 */
#include <fmt/format.h>

#include <utility>

#include "display/board_painter.h"
#include "display/messages.h"
#include "display/step_painter.h"
#include "form/commands.h"
#include "form/loading.h"

namespace qelvani::commands {
namespace {

using enum Button;

std::optional<std::string> renumber(Library& library, int row, int number) {
  // An unchanged number must pass before the checks, since usesNumber would find this puzzle's own
  // number and refuse it.
  if (number == library.working().puzzles[row].number) return std::nullopt;
  const Bank* bank = library.homeBank();
  if (!bank) return "这些题目不属于任何题库，不能修改编号。";
  if (!bank->holds(number)) {
    return fmt::format("本题库的编号须在 {} 到 {} 之间。", bank->firstNumber, bank->lastNumber);
  }
  if (library.working().usesNumber(number)) return fmt::format("编号 {} 已经有题目在用。", number);
  library.change([&](Collection& working) { working.renumber(row, number); });
  return std::nullopt;
}

std::optional<std::string> editPuzzle(Library& library, int row, const std::string& field,
                                      const std::string& text) {
  // The text is tried on a copy, so a refused entry leaves the stored record alone.
  PuzzleRecord edited = library.working().puzzles[row];
  if (!puzzleLayout()[field].edit(edited, text)) return kDoesNotFit;
  // A number goes through renumber for its range and duplicate checks, and the edited copy is
  // dropped.
  if (field == "编号") return renumber(library, row, edited.number);
  library.change([&](Collection& working) { working.puzzles[row] = edited; });
  return std::nullopt;
}

struct Pick {
  int row = 0;
  // An edit that could not be stored. Closing the browser may have made it, and hidden its report.
  std::optional<TableError> failure;
};

// Lets the user pick a puzzle of the open bank. Closing the browser in any way picks one.
Pick pickPuzzle(Session& session) {
  Library& library = session.library;
  Pick pick;
  Sheet sheet{.title = std::string(session.display.bankCaption),
              .headings = {"编号", "难度", "完成数", "最后技巧名", "已知数", "技巧数", "页数",
                           "技巧名称", "备注"},
              .rowCount = static_cast<int>(library.working().puzzles.size())};
  // Starts on the current puzzle, or else on the last: with 40 puzzles that is row 39.
  sheet.startRow = library.working().currentIndex().value_or(sheet.rowCount - 1);
  sheet.text = [&](int row, int column) {
    return puzzleLayout()[sheet.headings[column]].get(library.working().puzzles[row]);
  };
  sheet.edit = [&](int row, int column, const std::string& text) -> std::optional<std::string> {
    // Each edit forgets the failure before it, so only the last edit's failure can be reported
    // after the browser closes.
    pick.failure.reset();
    try {
      return editPuzzle(library, row, sheet.headings[column], text);
    } catch (const TableError& error) {
      // Caught here so that the browser can show the reason and go on; the copy in pick is for
      // browsePuzzles.
      pick.failure = error;
      return fmt::format("{}：{}", error.what(), error.reason());
    }
  };
  pick.row = session.host.browse(sheet);
  return pick;
}

void loadChosenPuzzle(Session& session) {
  Display& display = session.display;
  loadPuzzle(session, pictures::kLoaded);
  leaveInputMode(display);
  display.buttons.enable({kTeach, kManual, kPrevious, kNext, kChooseTechniques, kQuickSolve});
  display.buttons.disable({kSave, kRestart, kBreakdown, kModify});
}

void step(Session& session, void (Collection::*move)()) {
  session.library.change(move);
  loadPuzzle(session, pictures::kLoaded);
  session.display.buttons.enable({kTeach, kManual, kChooseTechniques, kQuickSolve});
  session.display.buttons.disable({kRestart, kBreakdown});
}

}  // namespace

void leavePuzzle(Session& session) {
  session.editor.end();
  session.breakdown.reset();
  session.display.board.links.clear();
  session.display.correction.visible = false;
  session.display.deleteQuestionVisible = false;
}

void loadPuzzle(Session& session) {
  Display& display = session.display;
  const Collection& working = session.library.working();
  // With no current puzzle a default record is used, so the steps below need no special case.
  const PuzzleRecord puzzle = working.currentPuzzle() ? *working.currentPuzzle() : PuzzleRecord();

  leavePuzzle(session);
  session.solve = Solve(puzzle.givens);
  // A list that could not be read is passed over, so puzzles can still be loaded without it.
  if (TechniqueList* list = session.techniquesIfReadable()) list->startPuzzle();

  paintBoard(display.board, session.solve.board());
  fillKeypad(display.keypad, puzzle.givens);
  display.facts = {.headingsVisible = true,
                   .number = std::to_string(puzzle.number),
                   .grade = puzzle.grade,
                   .highestTechnique = puzzle.highestTechnique};
  paintFillCount(display, session.solve);
  // The test is the one that storedSolution makes: the button comes on only if there is a stored
  // solution for hint to work from.
  display.buttons.setEnabled(kHint, working.currentSolve() && working.currentSolve()->solved == 1);
}

void loadPuzzle(Session& session, Picture picture) {
  session.display.message.visible = false;
  session.display.picture.showLarge(picture);
  loadPuzzle(session);
}

void leaveInputMode(Display& display) {
  display.pasteBoxVisible = false;
  display.technique.englishName.clear();
}

void openPlayerBank(Session& session) {
  session.library.open(kPlayerBank);
  session.display.bankCaption = kPlayerBank.captionWhenChosen;
}

void restart(Session& session) {
  Display& display = session.display;
  loadPuzzle(session, pictures::kRestarted);
  leaveInputMode(display);
  display.buttons.enable({kTeach, kManual, kModify, kBrowse, kPrevious, kNext, kDelete, kChooseBank,
                          kOrderTechniques, kChooseTechniques, kQuickSolve});
  display.buttons.disable({kSave});
}

void previousPuzzle(Session& session) { step(session, &Collection::stepBack); }

void nextPuzzle(Session& session) { step(session, &Collection::stepForward); }

void browsePuzzles(Session& session) {
  session.display.message.visible = false;
  session.display.picture.showLarge(pictures::kLoaded);
  leavePuzzle(session);
  const Pick pick = pickPuzzle(session);
  session.library.change([&](Collection& working) { working.choose(pick.row); });
  loadChosenPuzzle(session);
  if (session.library.bank() == &kPlayerBank) session.display.buttons.enable({kDelete});
  // Announced last, because loading the puzzle hides the message.
  if (pick.failure) announceFailure(session.display.message, *pick.failure);
}

void openBankChooser(Session& session) {
  Display& display = session.display;
  display.message.visible = false;
  display.picture.largeVisible = true;
  session.library.writeBack();
  display.bankChooserVisible = true;
}

void chooseBank(Session& session, const Bank& bank) {
  Display& display = session.display;
  display.bankChooserVisible = false;
  session.library.open(bank);
  display.bankCaption = bank.captionWhenChosen;
  // Banks are told apart by address, so bank must be the kPlayerBank object itself, not a copy.
  display.buttons.setEnabled(kDelete, &bank == &kPlayerBank);
  // Should the choice fail to be stored, the board must not be left with the other bank's puzzle.
  loadChosenPuzzle(session);
  browsePuzzles(session);
}

void askToDelete(Session& session) {
  Display& display = session.display;
  session.editor.end();
  display.board.links.clear();
  // The question is asked about the player bank alone. From another bank the command switches
  // there and loads its current puzzle, so that the board shows the one asked about.
  if (session.library.bank() != &kPlayerBank) {
    openPlayerBank(session);
    loadPuzzle(session);
  }
  if (const PuzzleRecord* puzzle = session.library.working().currentPuzzle()) {
    // The number is padded to five places, so 42 appears after three spaces.
    display.deleteQuestion = fmt::format("是否确定删除编号为{:5}的数独题？", puzzle->number);
    display.deleteQuestionVisible = true;
  }
}

// The question lapses whenever the current puzzle may change, so that is the one it names.
void deletePuzzle(Session& session) {
  // Taking the flag down along with the test makes one question good for one deletion; a second
  // call finds it false and does nothing.
  if (!std::exchange(session.display.deleteQuestionVisible, false)) return;
  session.library.change(&Collection::removeCurrent);
  loadPuzzle(session);
  session.display.buttons.enable({kTeach, kQuickSolve});
  session.display.buttons.disable({kRestart});
}

}  // namespace qelvani::commands
