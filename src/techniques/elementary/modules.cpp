#include "techniques/elementary/elementary.h"
#include "techniques/families.h"

namespace qelvani {
namespace {

// The trivalue survey has no rule that strikes. Its key is kept for the lists that name it.
void findNothing(const Board& /*board*/, Recorder& /*found*/) {}

}  // namespace

std::vector<Module> elementaryModules() {
  using namespace elementary;
  return {
      {"程序14", findLockedCandidates},
      {"程序15", findNakedSubsets},
      {"程序16", findHiddenSubsets},
      {"程序31", findLinkedPairWings},
      {"程序32", findMWing},
      {"程序19", findXyzWings},
      {"程序20", findWxyzWing},
      {"程序38", findTwoBoxLoops},
      {"程序37", findThreeBoxChain},
      {"程序024", findCrossingBoxPair},
      {"程序09", findNothing},
      {"程序30", findAlmostLockedPairs},
      {"程序33", findAlmostLockedTriples},
      {"程序34", findHiddenAlmostLockedPairs},
      {"程序35", findSubsetFusions},
      {"程序36", findCrossedSegments},
      {"程序055", findColouring},
      {"程序056", findMedusa},
      {"程序47", findEmptyRectangleOrOverlap},
      {"程序46", findGuardedLoop},
  };
}

}  // namespace qelvani
