/*
 * Declares the functions behind the controls. Each takes the whole session and changes it in
 * place, returning nothing, so results reach the user through the display. A TableError thrown
 * inside one is caught and announced by Session::perform, which then stores the technique list and
 * the input record if they differ from what was last stored.
 */
#pragma once

#include "form/session.h"

// What each control does. Run them through Session::perform.
namespace qelvani::commands {

inline void showInstructions(Session& session) { session.display.instructionsVisible = true; }
inline void closeMessage(Session& session) {
  session.display.message.second.text.clear();
  session.display.message.visible = false;
}
// Emptying the input record makes the storing in Session::perform clear digits that were typed but
// never saved.
inline void prepareExit(Session& session) {
  session.editor.end();
  session.input = {};
}

// Putting a puzzle on the board.
void restart(Session& session);
void previousPuzzle(Session& session);
void nextPuzzle(Session& session);
void browsePuzzles(Session& session);
void openBankChooser(Session& session);
void chooseBank(Session& session, const Bank& bank);
void askToDelete(Session& session);
void deletePuzzle(Session& session);

// Entering and changing givens.
void startInput(Session& session);
void saveEntered(Session& session);
void savePasted(Session& session);
void toggleModification(Session& session);
void commitEntry(Session& session, Cell cell, std::optional<Digit> digit);
void clickSquare(Session& session, Candidate square);
void uncoverKeypad(Session& session);
void coverKeypad(Session& session);

// Solving.
void teach(Session& session);
void quickSolve(Session& session);
void breakDown(Session& session);
void hint(Session& session);
void correctDigit(Session& session);
void keepWrongDigit(Session& session);
void solveByHand(Session& session);

// The technique list.
void orderTechniques(Session& session);
void chooseTechniques(Session& session);

}  // namespace qelvani::commands
