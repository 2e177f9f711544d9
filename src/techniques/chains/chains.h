#pragma once

#include "techniques/module.h"

namespace qelvani::chains {

void findXChains(const Board& board, Recorder& found);
void findChainsFromConjugatePairs(const Board& board, Recorder& found);
void findChainsFromBivalueCells(const Board& board, Recorder& found);
void findSinglyLinkedAlsXz(const Board& board, Recorder& found);
void findGroupedChainsFromLinks(const Board& board, Recorder& found);
void findGroupedChainsFromBivalueCells(const Board& board, Recorder& found);

}  // namespace qelvani::chains
