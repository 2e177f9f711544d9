#include "techniques/families.h"

namespace qelvani {

std::vector<Module> exoticModules() { return {}; }

}  // namespace qelvani
