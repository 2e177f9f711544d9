#pragma once

#include <functional>

#include "board/grid.h"
#include "common/position.h"
#include "common/random.h"

// Every puzzle made here has one solution, and no given that could be left out.
namespace qelvani::tools {

Grid randomPuzzle(Random& random);
// A puzzle that differs by a few givens. Its solution is usually another.
Grid neighbourOf(const Grid& puzzle, Random& random);
// Tries `tries` neighbours in turn, and moves on to each that scores no lower.
Grid climb(Grid puzzle, int tries, Random& random, const std::function<int(const Grid&)>& score);
// How stubborn a puzzle is: the candidates that survive singles and trials by singles.
int resistance(const Grid& puzzle);

// The same position with bands, stacks, lines and digits permuted, and perhaps transposed.
Position shuffled(const Position& position, Random& random);

}  // namespace qelvani::tools
