#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "teaching/solve.h"
#include "teaching/technique_list.h"

namespace qelvani {

// The grid is full and obeys the rules.
struct Completion {};

// Cells have run out of candidates; or none has, but the grid is full and breaks the rules.
struct Contradiction {
  CellSet deadCells;
};

struct TechniqueFind {
  int row;
  Finding finding;
};

// No row found anything.
struct EndOfList {
  int order;
  CellSet graveCells;  // A last pointer: houses that look like a bivalue grave. Nothing is struck.
};

// One deduction, or the reason why there is none.
using Step = std::variant<Completion, Contradiction, Propagation, Single, TechniqueFind, EndOfList>;

// Told of each row just before it runs.
using WalkObserver = std::function<void(const TechniqueRow&)>;

// Takes over the user's digits, and fills a cell that died with the grid all but full.
void prepareStep(Solve& solve, const Grid& byHand = {});
// An end, else a propagation, else a single. If there is none of them, the list must be walked.
std::optional<Step> builtInStep(Solve& solve);
Step walkList(Solve& solve, TechniqueList& list, const WalkObserver& beforeRow = {});
Step nextStep(Solve& solve, TechniqueList& list, const WalkObserver& beforeRow = {});

// Propagates and places singles as far as they reach. Returns the end, if they reach one.
std::optional<Step> quickSolve(Solve& solve);

}  // namespace qelvani
