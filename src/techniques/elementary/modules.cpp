#include "techniques/elementary/elementary.h"
#include "techniques/families.h"

namespace qelvani {

std::vector<Module> elementaryModules() {
  using namespace elementary;
  return {
      {"程序14", findLockedCandidates},
      {"程序15", findNakedSubsets},
      {"程序16", findHiddenSubsets},
  };
}

}  // namespace qelvani
