#pragma once

#include "display/display.h"
#include "teaching/trial_replay.h"

// The replays of the two findings whose reasoning one picture cannot show. `board` is the real
// board, which they never change.
namespace qelvani {

// Makes the replay's next move and shows it. Returns false if that was its conclusion.
bool playTrialMove(Display& display, TrialReplay& replay, const Board& board,
                   const Finding& finding);
// The real board again, with what the trial proved.
void paintTrialResult(BoardView& view, const Board& board, const Finding& finding);

// The template of that index. The index after the last one shows the candidates that any uses.
void paintOverlay(BoardView& view, const Board& board, const Finding& finding, int index);

}  // namespace qelvani
