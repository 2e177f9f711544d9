/*
 * Lists the trial searches under their keys; each function's signature selects the Module
 * constructor that wraps it.
 */
#include "techniques/families.h"
#include "techniques/trial/trial.h"

namespace qelvani {

std::vector<Module> trialModules() {
  using namespace trial;
  return {
      {"程序099", findPatternOverlay},   {"程序094", findTwoPlaceTrial},
      {"程序095", findThreePlaceTrials}, {"程序096", findByBruteForce},
      {"程序097", findByDeepBruteForce}, {"程序108", findByTemplatePair},
  };
}

}  // namespace qelvani
