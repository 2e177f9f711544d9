/*
 * Names the technique table and gives access to its column layout.
 */
#pragma once

#include "tables/layout.h"
#include "teaching/technique_list.h"

namespace qelvani {

inline const std::string kTechniqueTable = "表4";

const Layout<TechniqueRow>& techniqueLayout();

}  // namespace qelvani
