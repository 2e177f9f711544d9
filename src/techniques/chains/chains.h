/*
 * Declares the searches for chain techniques. Each takes a board that it can't change and a
 * recorder that receives its finds, and returns nothing.
 */
#pragma once

#include "techniques/module.h"

namespace qelvani::chains {

// Chains of strong links and bivalue cells.
void findXChains(const Board& board, Recorder& found);
void findXyChains(const Board& board, Recorder& found);
void findChainsFromConjugatePairs(const Board& board, Recorder& found);
void findChainsFromBivalueCells(const Board& board, Recorder& found);
void findSinglyLinkedAlsXz(const Board& board, Recorder& found);
void findGroupedChainsFromLinks(const Board& board, Recorder& found);
void findGroupedChainsFromBivalueCells(const Board& board, Recorder& found);

// Three branches.
void findTrivalueHub(const Board& board, Recorder& found);
void findThreePlaceWing(const Board& board, Recorder& found);
void findRegionForcingChains(const Board& board, Recorder& found);

// Chains from a subset that is almost locked.
void findWeakAlsChain(const Board& board, Recorder& found);
void findBurredNakedPairs(const Board& board, Recorder& found);
// Takes two more bivalue cells beyond the pair: the first sees the trivalue cell and holds the
// burr, the second is in line with the first and lacks the burr.
void findExtendedBurredNakedPairs(const Board& board, Recorder& found);
void findBurredHiddenOverlaps(const Board& board, Recorder& found);
// Each pattern is searched twice with its ends swapped, since one end gets a single step and the
// other grows level by level.
void findBurredHiddenPairsBothSides(const Board& board, Recorder& found);
void findBurredHiddenPairsInBox(const Board& board, Recorder& found);

// Chains from a rectangle that is almost deadly.
void findAlmostRectangleChains(const Board& board, Recorder& found);
void findAlmostRectangleLoops(const Board& board, Arguments arguments, Recorder& found);
void findAlmostAvoidableRectangle(const Board& board, Recorder& found);

}  // namespace qelvani::chains
