/*
 * Gathers the families' modules into one list, built on the first call and kept from then on, and
 * finds a module in it by key.
 */
#include "techniques/registry.h"

#include <algorithm>

#include "techniques/families.h"

namespace qelvani {

const std::vector<Module>& allModules() {
  static const std::vector<Module> modules = [] {
    std::vector<Module> all;
    for (auto family :
         {elementaryModules, chainsModules, alsModules, fishModules, uniquenessModules,
          exoticModules, trialModules, dynamicModules, forcingModules}) {
      std::ranges::move(family(), std::back_inserter(all));
    }
    return all;
  }();
  return modules;
}

const Module* findModule(std::string_view key) {
  // If two modules shared a key, the earlier family's would be found.
  const auto module = std::ranges::find(allModules(), key, &Module::key);
  return module == allModules().end() ? nullptr : &*module;
}

}  // namespace qelvani
