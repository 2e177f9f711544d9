#pragma once

#include "display/display.h"
#include "tables/table.h"
#include "teaching/hint.h"
#include "teaching/technique_list.h"

// What the dialogs say, and the pictures that go with it.
namespace qelvani {

// The row that is about to run: its names, and a word to bridge the wait.
void announceRow(Display& display, const TechniqueRow& row, int rowCount);
void announceQuickSolve(Display& display);
void announceCompletion(Display& display, Colour ink);
void announceContradiction(Display& display);
void announceEndOfList(Display& display);
void announceWrongDigit(Display& display, WrongDigit wrong);
void announceTrialConclusion(Message& message, const TrialLog& log);
void announceFailure(Message& message, const TableError& error);
void warnOfWrongStrike(Message& message, const TechniqueRow& row);

}  // namespace qelvani
