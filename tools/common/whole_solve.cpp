/*
 * Takes one teaching step after another, asking for a walk only when there is no built-in step,
 * until a step reports completion, a contradiction or the end of the list.
 */
#include "common/whole_solve.h"

namespace qelvani::tools {

Step teachToEnd(Solve& solve, const std::function<Step()>& walk) {
  while (true) {
    prepareStep(solve);
    std::optional<Step> step = builtInStep(solve);
    if (!step) step = walk();
    if (std::holds_alternative<Completion>(*step) || std::holds_alternative<Contradiction>(*step) ||
        std::holds_alternative<EndOfList>(*step)) {
      return std::move(*step);
    }
  }
}

Step teachToEnd(Solve& solve, TechniqueList& list) {
  return teachToEnd(solve, [&] { return walkList(solve, list); });
}

}  // namespace qelvani::tools
