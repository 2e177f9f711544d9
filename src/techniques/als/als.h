/*
 * Declares searches with one common signature, each given the board as const and a Recorder for
 * its results, with no arguments of its own.
 */
#pragma once

#include "techniques/module.h"

namespace qelvani::als {

void findBoxSetWithLineCell(const Board& board, Recorder& found);
void findWings(const Board& board, Recorder& found);
void findChainsOfFour(const Board& board, Recorder& found);
void findChainsThroughSharedCells(const Board& board, Recorder& found);
void findBridgedSets(const Board& board, Recorder& found);
void findWeakSetChains(const Board& board, Recorder& found);
void findDeathBlossom(const Board& board, Recorder& found);

}  // namespace qelvani::als
