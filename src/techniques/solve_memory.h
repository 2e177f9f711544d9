#pragma once

#include "board/cell.h"

namespace qelvani {

// Placements that a search has found and has yet to show, one a step. The last is the next.
using PlacementStack = InlineVector<Candidate, 15>;

// What techniques remember from one step of a solve to the next. A load starts it afresh.
struct SolveMemory {
  PlacementStack nestedTrials;  // Shared by the brute-force searches of every depth.
  PlacementStack templatePair;

  bool operator==(const SolveMemory&) const = default;
};

}  // namespace qelvani
