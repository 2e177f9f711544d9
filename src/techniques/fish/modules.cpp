/*
 * Builds the list of fish modules, each pairing a name string with the search function it stands
 * for, the basic and complex line searches among them.
 */
#include "techniques/families.h"
#include "techniques/fish/fish.h"

namespace qelvani {

std::vector<Module> fishModules() {
  using namespace fish;
  return {
      {"程序18", findXWings},
      {"程序071", findBasicAndFinnedFish},
      {"程序073", findComplexFish},
      {"程序74", findFinnedFrankenXWing},
      {"程序78", findRowFrankenSwordfish},
      {"程序83", findInnerFinnedMutant},
      {"程序85", findMixedFinMutant},
      {"程序86", findTwoBoxFinnedSwordfish},
      {"程序87", findCannibalOrUnsaturatedFish},
      {"程序92", findUnsaturatedWhale},
  };
}

}  // namespace qelvani
