#include "techniques/families.h"
#include "techniques/fish/fish.h"

namespace qelvani {

std::vector<Module> fishModules() {
  using namespace fish;
  return {
      {"程序18", findXWings},
  };
}

}  // namespace qelvani
