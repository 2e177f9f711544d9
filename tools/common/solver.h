#pragma once

#include <optional>
#include <vector>

#include "board/board.h"

// A complete solver, to judge the techniques by. It shares no reasoning with them.
namespace qelvani::tools {

// Ways to fill the board from its candidates, up to `limit` of them.
std::vector<Grid> solutions(const Board& board, int limit);
// None if there is no solution, or more than one.
std::optional<Grid> onlySolution(const Board& board);

}  // namespace qelvani::tools
