#pragma once

#include <functional>

#include "teaching/step.h"

namespace qelvani::tools {

// Teaches until the puzzle ends, and returns that last step.
Step teachToEnd(Solve& solve, TechniqueList& list);
// The same, with `walk` standing in for each walk of the list.
Step teachToEnd(Solve& solve, const std::function<Step()>& walk);

}  // namespace qelvani::tools
