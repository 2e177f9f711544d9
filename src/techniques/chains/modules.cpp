#include "techniques/families.h"

namespace qelvani {

std::vector<Module> chainsModules() { return {}; }

}  // namespace qelvani
