#include "techniques/families.h"

namespace qelvani {

std::vector<Module> uniquenessModules() { return {}; }

}  // namespace qelvani
