#include "techniques/families.h"

namespace qelvani {

std::vector<Module> trialModules() { return {}; }

}  // namespace qelvani
