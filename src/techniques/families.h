#pragma once

#include <vector>

#include "techniques/module.h"

// Each family lists its own modules, in modules.cpp in its folder.
namespace qelvani {

std::vector<Module> elementaryModules();
std::vector<Module> chainsModules();
std::vector<Module> alsModules();
std::vector<Module> fishModules();
std::vector<Module> uniquenessModules();
std::vector<Module> exoticModules();
std::vector<Module> trialModules();
std::vector<Module> dynamicModules();
std::vector<Module> forcingModules();

}  // namespace qelvani
