#pragma once

#include "techniques/solve_memory.h"
#include "techniques/trial/choice_points.h"
#include "techniques/trial/probes.h"

// A search by two-way trials, one inside another, with a probe below the deepest. It is bounded, so
// it may miss a solution; but a grid that it fills is one.
namespace qelvani::trial {

// Levels count from 1.
struct SearchPlan {
  int depth;
  // The choice points for up to `room` levels below `level`, which is 0 at the start.
  ChoicePoints (*collect)(const Board& board, int level, int room);
  ProbeResult (*probe)(const TrialBoard& start);
  // A grid that is filled above this level counts only once the search gets here.
  int firstLevelToFinish;
  // Whether a level whose digit already stands in its house reveals that cell, or nothing.
  bool revealsForcedDigits;
};

struct SolvingLine {
  PlacementStack placements;  // The deepest level's on top.
  // Which levels, from the first on, had to take their second cell.
  std::array<bool, kMaxLevels> tookSecondCell{};
  // Of the whole search: five for each probe, and one for each candidate that a probe removed.
  int effort = 0;
};

std::optional<SolvingLine> searchNested(const Board& board, const SearchPlan& plan);

}  // namespace qelvani::trial
