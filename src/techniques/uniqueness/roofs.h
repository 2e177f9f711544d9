#pragma once

#include "board/recorder.h"

namespace qelvani::uniqueness {

// A rectangle or loop that would be deadly if its two roofs held nothing but its pair of digits.
// So at least one roof takes one of its extra digits.
struct RoofedPattern {
  enum class Shape { kRectangle, kLoop };

  Shape shape;
  CellList cells;
  DigitSet pair;
  Cell firstRoof;
  Cell secondRoof;  // In a loop it may be the first again.
};

// Records what follows from the first type that fits the roofs, and tells whether that struck
// anything. Subsets are not made of cells that are `passedOver`, which holds at least the roofs,
// and gains the cell that a hidden subset was tried with.
bool strikeByRoofs(const Board& board, const RoofedPattern& pattern, CellSet& passedOver,
                   Recorder& found);

}  // namespace qelvani::uniqueness
