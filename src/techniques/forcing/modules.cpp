#include "techniques/families.h"

namespace qelvani {

std::vector<Module> forcingModules() { return {}; }

}  // namespace qelvani
