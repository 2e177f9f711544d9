#pragma once

#include <string>

#include "teaching/technique_list.h"

namespace qelvani {

// What the rows used on a puzzle say about it.
struct Grading {
  std::string grade;
  int techniqueCount = 0;
  std::string highestTechnique;
};

Grading gradeTaught(const TechniqueList& list);
// The quick solve is a little stricter, and names a technique even when none was used.
Grading gradeQuickSolved(const TechniqueList& list);
Grading gradeUnfinished(const TechniqueList& list);

}  // namespace qelvani
