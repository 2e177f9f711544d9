#include "techniques/chains/chains.h"
#include "techniques/families.h"

namespace qelvani {

std::vector<Module> chainsModules() {
  using namespace chains;
  return {
      {"程序40", findXChains},
      {"程序42", findChainsFromConjugatePairs},
      {"程序43", findChainsFromBivalueCells},
      {"程序44", findGroupedChainsFromLinks},
      {"程序45", findGroupedChainsFromBivalueCells},
      {"程序50", findSinglyLinkedAlsXz},
  };
}

}  // namespace qelvani
