#pragma once

#include "techniques/module.h"

namespace qelvani::trial {

// Shows the next stored placement whose cell is still undecided, and tells whether there was one.
// If the cell has lost the digit, the solve has gone the way of another solution, and all that is
// stored is dropped.
bool revealNext(const Board& board, PlacementStack& stored, Recorder& found, NamesView names = {});

}  // namespace qelvani::trial
