#include "techniques/families.h"

namespace qelvani {

std::vector<Module> fishModules() { return {}; }

}  // namespace qelvani
