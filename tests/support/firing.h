#pragma once

#include <string_view>

namespace qelvani::test {

// Checks each line of tests/techniques/<family>/firing.txt, as `qelvani-audit harvest` prints them:
//
//   module | arguments | variant name | all that the run strikes | board, as boardOf() reads it
//
// The variant must fire and the strikes must be those. Where the givens have one solution, no
// strike may touch it.
void expectEveryVariantFires(std::string_view family);

}  // namespace qelvani::test
