/*
 * Pairs each label with the search function to run, without searching anything itself.
 */
#include "techniques/dynamic/dynamic.h"
#include "techniques/families.h"

namespace qelvani {

std::vector<Module> dynamicModules() {
  using namespace dynamic;
  // The vector keeps this order, which is not that of the label numbers: 051 precedes 042.
  return {
      {"程序046", findWeakHingeChains},  {"程序051", findStrongHingeChains},
      {"程序042", findNestedSetChains},  {"程序044", findRectangleFishChains},
      {"程序043", findTrivalueSetChain}, {"程序047", findDynamicCellLoops},
      {"程序107", findNestedCellLoops},  {"程序048", findNestedRegionLoops},
      {"程序049", findGroupedCellLoops}, {"程序052", findGroupedRegionLoops},
  };
}

}  // namespace qelvani
