/*
 * Lists the chain searches as modules, pairing each label with the function that runs it; the list
 * is built afresh on every call.
 */
#include "techniques/chains/chains.h"
#include "techniques/families.h"

namespace qelvani {

std::vector<Module> chainsModules() {
  using namespace chains;
  // Labels are strings, so a leading zero counts: 程序45 and 程序045 are different entries with
  // different searches.
  return {
      {"程序40", findXChains},
      {"程序41", findXyChains},
      {"程序42", findChainsFromConjugatePairs},
      {"程序43", findChainsFromBivalueCells},
      {"程序44", findGroupedChainsFromLinks},
      {"程序45", findGroupedChainsFromBivalueCells},
      {"程序50", findSinglyLinkedAlsXz},
      {"程序53", findWeakAlsChain},
      {"程序56", findBurredNakedPairs},
      {"程序57", findExtendedBurredNakedPairs},
      {"程序58", findBurredHiddenOverlaps},
      {"程序59", findBurredHiddenPairsBothSides},
      {"程序60", findBurredHiddenPairsInBox},
      {"程序61", findRegionForcingChains},
      {"程序62", findTrivalueHub},
      {"程序021", findAlmostRectangleChains},
      {"程序022", findAlmostRectangleLoops},
      {"程序023", findAlmostAvoidableRectangle},
      {"程序045", findThreePlaceWing},
  };
}

}  // namespace qelvani
