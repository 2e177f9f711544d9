#pragma once

#include "techniques/als/set_chain.h"

namespace qelvani::als {

// Takes two linked sets whose ends carry the same digit. Tells whether they are laid out as a
// doubly linked pair, and if so records what that strikes, which may be nothing.
bool recordDoublyLinkedPair(const Board& board, const SetChain& pair, Recorder& found);

}  // namespace qelvani::als
