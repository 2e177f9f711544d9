#pragma once

#include <optional>
#include <vector>

#include "board/recorder.h"
#include "techniques/fish/digit_view.h"

namespace qelvani::fish {

// Places that look like one of the known shapes of fish. A shape is recognised by counts and
// landmarks, which for the larger ones fall short of a proof; provenTargets() supplies that.
struct Match {
  NamesView names;
  CellSet targets;  // The places that the shape would strike.
  Houses baseSets;  // A shape that is given base lines lists only the sets it adds to them.
  CellSet fins;
  CellSet special;  // Painted apart, such as a base cell that the fish itself strikes.

  // Unless the shape says otherwise, the base sets are painted, their places are the pattern, and
  // those places (of the base lines alone, if it was given any) are the cause.
  std::optional<CellSet> painted;
  std::optional<CellSet> pattern;
  std::optional<CellList> cause;
};

// In the order in which they are to be tried.
using Matches = std::vector<Match>;

// The targets which, if they held the digit, would leave no way to give it to every base set.
// This is what being covered and seeing every fin comes to, and it needs no list of cover sets.
CellSet provenTargets(const DigitView& view, const Match& match);

// Strikes the proven targets and shows the fish. Without any, does nothing and returns false.
bool report(const DigitView& view, const Match& match, Recorder& found);

}  // namespace qelvani::fish
