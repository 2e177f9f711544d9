#pragma once

// The frame of the forcing loops. Each alternative of a pivot in turn is taken as true, and a short
// lead from it names a target: a candidate that the lead's end sees, or the end itself. If a branch
// from every other alternative removes that candidate too, or places it too, the target is decided.
//
//             a ---- lead ------.
//   pivot     b ---- branch ----+--> target
//             c ---- branch ----'

#include <algorithm>

#include "techniques/forcing/levels.h"
#include "techniques/forcing/pivot.h"

namespace qelvani::forcing {

using Aim = dynamic::Target::Aim;

// The branch from the first alternative.
struct Lead {
  enum class Kind : std::uint8_t {
    kNone,           // The alternative itself sees the target.
    kConjugatePair,  // One link between two cells, whatever houses they reach through.
    kGrown,          // One step for each of the levels.
  };

  Kind kind = Kind::kNone;
  std::span<const Level> levels = {};
  bool avoidsPivot = true;
};

// The branches from the other alternatives.
struct Branches {
  int firstLevel = 1;
  std::span<const Level> levels;
  bool avoidTarget = true;  // Except to arrive there.
  bool needStep = true;     // Even if the alternative itself sees the target.
};

// How the branches are written up.
struct Style {
  // What the cause and the highlights have of each branch after the lead.
  enum class Listing : std::uint8_t { kWhole, kTargetInFront, kLastCellLeftOut };

  Listing listing = Listing::kWhole;
  bool leadDrawnThroughGroups = false;  // From cell to cell, and not only to the ends of its links.
  bool anchorsLag = false;              // Each line is anchored on the digit of the line before.
};

struct Loop {
  std::string_view name;
  Aim aim = Aim::kRemove;
  int maxParts = 1;
  Lead lead = {};
  Branches branches;
  Style style = {};

  // The loop with no more than so many steps in a branch.
  constexpr Loop limitedTo(int steps) const {
    Loop limited = *this;
    limited.branches.levels =
        branches.levels.first(std::clamp(steps, 0, static_cast<int>(branches.levels.size())));
    return limited;
  }
};

void findAroundCells(const Board& board, const Loop& loop, int pivotSize, Recorder& found);
void findAroundLines(const Board& board, const Loop& loop, int pivotSize, int fewestEmptyCells,
                     Recorder& found);

}  // namespace qelvani::forcing
