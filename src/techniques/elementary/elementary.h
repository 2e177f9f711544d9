#pragma once

#include "techniques/module.h"

namespace qelvani::elementary {

void findLockedCandidates(const Board& board, Recorder& found);

}  // namespace qelvani::elementary
