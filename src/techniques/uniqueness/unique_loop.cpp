// The unique loop: a unique rectangle of six cells or more. Every row, column and box that the loop
// touches holds two of its cells, so two digits alternating around it could change places. One or
// two guards, cells with further candidates, are all that prevents this.
//
//   ab  .  | ab
//   .   ab | ab+
//   -------+----
//   ab  ab | .

#include "techniques/uniqueness/roofs.h"
#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

// Walks along lines and cross lines in turn, always to the first cell that holds the start's pair.
std::optional<CellList> walkLoop(const Board& board, Orientation view, Cell start) {
  const auto second = (twinsOf(board, start) & view.lineCells(start)).firstIfAny();
  if (!second) return std::nullopt;
  CellList loop{start, *second};
  CellSet open = board.cellsWithAll(board.candidates(start)) - start - *second;
  do {
    for (Orientation step : {view.transposed(), view}) {
      const auto next = (open & step.lineCells(loop.back())).firstIfAny();
      if (!next) return std::nullopt;
      loop.push_back(*next);
      open -= *next;
    }
  } while (!view.crossCells(start).contains(loop.back()));
  return loop;
}

// The guards are the roofs. A lone guard makes do with the cell before it, or else with itself.
std::optional<RoofedPattern> withRoofs(const Board& board, const CellList& loop) {
  const auto isGuard = [&](Cell cell) { return board.candidateCount(cell) > 2; };
  const auto guardCount = std::ranges::count_if(loop, isGuard);
  if (guardCount != 1 && guardCount != 2) return std::nullopt;
  const Cell* guard = std::ranges::find_if(loop, isGuard);
  const Cell* partner = guardCount == 2     ? std::find_if(guard + 1, loop.end(), isGuard)
                        : guard == &loop[2] ? guard
                                            : guard - 1;
  return RoofedPattern{RoofedPattern::Shape::kLoop, loop, board.candidates(loop.front()), *guard,
                       *partner};
}

}  // namespace

void findUniqueLoop(const Board& board, Recorder& found) {
  for (Cell start : board.bivalueCells()) {
    for (Orientation view : kOrientations) {
      const std::optional<CellList> loop = walkLoop(board, view, start);
      if (!loop || loop->size() < 6) continue;
      CellSet cells = setOf(*loop);
      if (!pairsUpInEveryHouse(cells)) continue;
      const std::optional<RoofedPattern> pattern = withRoofs(board, *loop);
      if (pattern && strikeByRoofs(board, *pattern, cells, found)) return;
    }
  }
}

}  // namespace qelvani::uniqueness
