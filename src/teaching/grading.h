#pragma once

#include "library/collection.h"
#include "teaching/technique_list.h"

namespace qelvani {

Grading gradeTaught(const TechniqueList& list);
// The quick solve is a little stricter, and names a technique even when none was used.
Grading gradeQuickSolved(const TechniqueList& list);
Grading gradeUnfinished(const TechniqueList& list);

}  // namespace qelvani
