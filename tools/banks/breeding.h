#pragma once

#include <cstdint>
#include <vector>

#include "teaching/technique_list.h"

namespace qelvani::tools {

// A puzzle that the list teaches to its end.
struct Specimen {
  Grid givens;
  std::vector<int> rowsUsed;  // In the list's order.
  int hardestRow = 0;         // The last of those with the highest difficulty.
  int techniqueSteps = 0;
  int lastOrder = 0;  // The order of the last row used, which its tables name as the highest.
  int lineage = 0;    // Puzzles of one lineage are a few changes of givens apart.
};

int difficultyOf(const TechniqueRow& row);

// Starts each lineage from a random puzzle, and changes its givens `tries` times, moving on to each
// neighbour that is no less interesting. Returns, from each lineage, the first puzzle to need a row
// and the last that it reached.
//
// Every other lineage climbs towards the end of the list. The others seek the rows that earlier
// lineages have used least.
std::vector<Specimen> breed(const TechniqueList& list, int lineages, int tries, std::uint32_t seed,
                            unsigned threads);

}  // namespace qelvani::tools
