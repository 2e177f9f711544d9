#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "audit/probe.h"

namespace qelvani::tools {

struct CheckOptions {
  int shuffles = 0;  // Random symmetries of each puzzle to check as well.
  std::uint32_t seed = 1;
  bool showProgress = false;
};

// A board on which a variant fires, and all that the run strikes there.
struct Example {
  std::string position;
  std::string struck;
};

struct VariantTally {
  long finds = 0;
  long faults = 0;
  Example shortest;
};

struct ProbeTally {
  long calls = 0;
  long finds = 0;
  long faults = 0;
  double totalMicroseconds = 0;
  double worstMicroseconds = 0;
  std::map<std::string, VariantTally> variants;  // By the name of a part.
};

struct Fault {
  std::string description;
  std::string position;
};

struct CheckReport {
  std::vector<ProbeTally> tallies;  // One for each probe.
  std::vector<Fault> faults;
  long puzzles = 0;
};

// Runs every probe at every list walk of every puzzle's solve, on all cores.
CheckReport check(const std::vector<Position>& positions, const TechniqueList& list,
                  const std::vector<Probe>& probes, const CheckOptions& options);

}  // namespace qelvani::tools
