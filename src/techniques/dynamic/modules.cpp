#include "techniques/families.h"

namespace qelvani {

std::vector<Module> dynamicModules() { return {}; }

}  // namespace qelvani
