#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/position.h"
#include "common/whole_solve.h"

namespace qelvani::tools {

// A row to be tried on every board, whether or not the list would come to it.
struct Probe {
  const Module* module;
  Arguments arguments;
  std::string rowName;
};

// The rows of the named modules, or every row if none is named. Built-in steps are no rows to
// probe.
std::vector<Probe> probesFor(const TechniqueList& list, const std::vector<std::string>& modules);

struct ProbeResult {
  Finding finding;
  Board after;
  double microseconds = 0;
};

// Runs the row on a copy of the solve's board and memory.
ProbeResult run(const Probe& probe, const Solve& solve);
// What is wrong with a result. The solution is given if the puzzle has just one.
std::optional<std::string> faultOf(const Board& before, const ProbeResult& result,
                                   const std::optional<Grid>& solution);
// "Chinese / English": what tells one part's variant of a technique from the others.
std::string variantName(const Probe& probe, const Finding& finding, const Part& part);

// Shows `visit` the solve before each list walk, or only before the first.
void forEachWalk(const Position& position, TechniqueList list, bool firstOnly,
                 const std::function<void(const Solve&)>& visit);

}  // namespace qelvani::tools
