/*
 * Pairs each search of the als namespace with the module name it is listed under; the numbers are
 * not consecutive.
 */
#include "techniques/als/als.h"
#include "techniques/families.h"

namespace qelvani {

std::vector<Module> alsModules() {
  using namespace als;
  return {
      {"程序51", findDeathBlossom},  {"程序52", findBoxSetWithLineCell},
      {"程序54", findWeakSetChains}, {"程序93", findWings},
      {"程序94", findChainsOfFour},  {"程序95", findChainsThroughSharedCells},
      {"程序96", findBridgedSets},
  };
}

}  // namespace qelvani
