#pragma once

#include "techniques/module.h"

// A search named in the plural goes on after a find; the others stop at their first.
namespace qelvani::elementary {

// Intersections and subsets. These bear any board, a contradictory one included.
void findLockedCandidates(const Board& board, Recorder& found);
void findNakedSubsets(const Board& board, Recorder& found);
void findHiddenSubsets(const Board& board, Recorder& found);

// Wings, and other fixed arrangements of cells with few candidates.
void findLinkedPairWings(const Board& board, Recorder& found);
void findMWing(const Board& board, Recorder& found);
void findXyzWings(const Board& board, Recorder& found);
void findWxyzWing(const Board& board, Recorder& found);
void findTwoBoxLoops(const Board& board, Recorder& found);
void findThreeBoxChain(const Board& board, Recorder& found);
void findCrossingBoxPair(const Board& board, Recorder& found);

// Almost-locked candidates, where a line crosses a box.
void findAlmostLockedPairs(const Board& board, Recorder& found);
void findAlmostLockedTriples(const Board& board, Recorder& found);
void findHiddenAlmostLockedPairs(const Board& board, Recorder& found);
void findSubsetFusions(const Board& board, Recorder& found);
void findCrossedSegments(const Board& board, Recorder& found);

// Patterns of strong links.
void findColouring(const Board& board, Recorder& found);
void findMedusa(const Board& board, Recorder& found);
void findEmptyRectangleOrOverlap(const Board& board, Recorder& found);
void findGuardedLoop(const Board& board, Recorder& found);

}  // namespace qelvani::elementary
