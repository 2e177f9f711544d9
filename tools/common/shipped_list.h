#pragma once

#include "teaching/technique_list.h"

namespace qelvani::tools {

// The technique list of a fresh installation, read from data/techniques.txt.
TechniqueList shippedList();

// "4 1": the two arguments of a row.
Arguments parseArguments(std::string_view text);

}  // namespace qelvani::tools
