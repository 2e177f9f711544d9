/*
 * Ties each uniqueness finder to a text name in one table, the form in which the program takes
 * them up as modules.
 */
#include "techniques/families.h"
#include "techniques/uniqueness/uniqueness.h"

namespace qelvani {

// Builds a new vector on each call and runs no search: it only stores the finders, which later
// take a board and report through a Recorder, as findPairedLines does.
std::vector<Module> uniquenessModules() {
  using namespace uniqueness;
  // The leading zero is part of the name, and the numbers have gaps: 程序29 is followed by 程序033,
  // and 程序039 by 程序057. So a position in the list cannot be worked out from the number.
  return {
      {"程序21", findUniqueRectangle},
      {"程序22", findRectangleVariants},
      {"程序23", findUniqueLoop},
      {"程序24", findThreeDigitRectangle},
      {"程序25", findSixCellRectangle},
      {"程序26", findPairedLines},
      {"程序27", findAvoidableRectangle},
      {"程序28", findGraveByCounts},
      {"程序29", findGraveAlongLine},
      {"程序033", findReversePath},
      {"程序034", findConjugateRectangles},
      {"程序035", findConjugateSixCellRectangle},
      {"程序036", findConjugateCornerLoop},
      {"程序037", findForcingAvoidableRectangle},
      {"程序038", findPlacedDigitRectangles},
      {"程序039", findBoxAvoidableRectangle},
      {"程序057", findUnknownCoverFromLine},
      {"程序058", findUnknownCoverFromBox},
      {"程序061", findBivalueDeadlyPattern},
      {"程序062", findReverseRectangle},
      {"程序063", findSymmetricPlacement},
      {"程序064", findBorescoperPattern},
      {"程序065", findLockedQiuPattern},
      {"程序066", findDualQiuPattern},
      {"程序067", findCrossingLines},
      {"程序068", findClueCover},
  };
}

}  // namespace qelvani
