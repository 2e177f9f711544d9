/*
 * Builds the exotic family's module list on each call, pairing a label with the search function
 * from the exotic namespace that does the module's work.
 */
#include "techniques/exotic/exotic.h"
#include "techniques/families.h"

namespace qelvani {

std::vector<Module> exoticModules() {
  using namespace exotic;
  return {
      {"程序081", findJuniorExocets},   {"程序082", findSiameseExocets},
      {"程序083", findSeniorExocets},   {"程序084", findBoxExocets},
      {"程序085", findHingedSueDeCoq},  {"程序086", findDominoChain},
      {"程序087", findDominoLoop},      {"程序088", findBoxRing},
      {"程序101", findRectangularMsls}, {"程序102", findCentreFrames},
      {"程序103", findIrregularMsls},   {"程序104", findEightCellLoops},
      {"程序105", findNineCellLoops},   {"程序106", findCornerFrame},
  };
}

}  // namespace qelvani
