#pragma once

#include "form/session.h"

// The steps that every way of putting a puzzle on the board has in common.
namespace qelvani::commands {

// Lets go of the puzzle that is there: its editing, its last finding, and questions about it.
void leavePuzzle(Session& session);
// Puts the current puzzle on the board, with only its givens.
void loadPuzzle(Session& session);
// The same, after closing the message, with a new picture.
void loadPuzzle(Session& session, Picture picture);
void leaveInputMode(Display& display);
void openPlayerBank(Session& session);

}  // namespace qelvani::commands
