#pragma once

#include "board/board.h"
#include "board/recorder.h"

// Patterns that span much of the grid: exocets, Sue de Coq and multi-sector locked sets.
namespace qelvani::exotic {

// The most parts that one of these techniques reports in a run.
inline constexpr int kMostParts = 9;

void findJuniorExocets(const Board& board, Recorder& found);
void findSeniorExocets(const Board& board, Recorder& found);
void findSiameseExocets(const Board& board, Recorder& found);
void findBoxExocets(const Board& board, Recorder& found);

void findHingedSueDeCoq(const Board& board, Recorder& found);
void findDominoChain(const Board& board, Recorder& found);
void findEightCellLoops(const Board& board, Recorder& found);
void findNineCellLoops(const Board& board, Recorder& found);

void findDominoLoop(const Board& board, Recorder& found);
void findBoxRing(const Board& board, Recorder& found);
void findRectangularMsls(const Board& board, Recorder& found);
void findIrregularMsls(const Board& board, Recorder& found);
void findCentreFrames(const Board& board, Recorder& found);
void findCornerFrame(const Board& board, Recorder& found);

}  // namespace qelvani::exotic
