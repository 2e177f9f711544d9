/*
 * Lists the searches for forcing loops under their labels, ten in all; some take arguments besides
 * the board and the recorder, and the others run with fixed settings.
 */
#include "techniques/families.h"
#include "techniques/forcing/forcing.h"

namespace qelvani {

std::vector<Module> forcingModules() {
  using namespace forcing;
  return {
      {"程序63", findRegionRemovalsInPeers},
      {"程序64", findCellPlacementsByTwoLinks},
      {"程序65", findCellRemovalsByTwoLinks},
      {"程序66", findRegionPlacementsByOneLink},
      {"程序67", findRegionRemovalsByTwoLinks},
      {"程序68", findCellRemovalsInPeers},
      {"程序69", findCellPlacementsByOneLink},
      {"程序075", findRegionPlacementsByTwoLinks},
      {"程序076", findHingeLoops},
      {"程序109", findPartnerDigitLoops},
  };
}

}  // namespace qelvani
