#pragma once

#include "display/display.h"
#include "teaching/hint.h"
#include "teaching/step.h"

// The built-in steps and the hints. Each is painted over the plain board as it was before it.
namespace qelvani {

void paintFillCount(Display& display, const Solve& solve);

void paintPropagation(Display& display, const Propagation& propagation);
void paintSingle(Display& display, const Solve& solve, const Single& single);
void paintDeadCells(BoardView& view, CellSet cells);
void paintEndOfList(Display& display, const Board& board, const EndOfList& end);
// Shows the names that a finding gives itself in place of its row's.
void paintOwnNames(Display& display, const TechniqueRow& row, const Finding& finding);

void paintHint(Display& display, const Solve& solve, const Hint& hint);

// Shared with the replay of a trial.
void setNakedSingleLegend(Legend& legend, std::optional<Digit> placed,
                          std::optional<Digit> related);
void setHiddenSingleLegend(Legend& legend, Digit digit);
// A blank yellow square: the digit cannot stand here.
void markExcluded(BoardView& view, Cell cell, Digit digit);

}  // namespace qelvani
