#include "techniques/families.h"

namespace qelvani {

std::vector<Module> alsModules() { return {}; }

}  // namespace qelvani
