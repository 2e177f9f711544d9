#pragma once

#include <string_view>
#include <vector>

#include "techniques/module.h"

namespace qelvani {

// Every module of every family.
const std::vector<Module>& allModules();
// Null if no module has the key.
const Module* findModule(std::string_view key);

}  // namespace qelvani
