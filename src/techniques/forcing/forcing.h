#pragma once

#include "techniques/module.h"

// Forcing loops. Where a module takes arguments, the first is the depth of its branches and the
// second the size of its pivot: 1 for three alternatives, 2 for four.
namespace qelvani::forcing {

void findCellPlacementsByOneLink(const Board& board, Arguments arguments, Recorder& found);
void findCellPlacementsByTwoLinks(const Board& board, Arguments arguments, Recorder& found);
void findCellRemovalsInPeers(const Board& board, Recorder& found);
void findCellRemovalsByTwoLinks(const Board& board, Recorder& found);

void findRegionPlacementsByOneLink(const Board& board, Arguments arguments, Recorder& found);
void findRegionPlacementsByTwoLinks(const Board& board, Arguments arguments, Recorder& found);
void findRegionRemovalsInPeers(const Board& board, Arguments arguments, Recorder& found);
void findRegionRemovalsByTwoLinks(const Board& board, Arguments arguments, Recorder& found);

void findHingeLoops(const Board& board, Recorder& found);
void findPartnerDigitLoops(const Board& board, Recorder& found);

}  // namespace qelvani::forcing
