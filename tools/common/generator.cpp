/*
 * Makes puzzles by asking the solver after each change, and rates and disguises them. A random
 * full grid is thinned until no given can go. A climb then swaps a few givens, restores a single
 * solution, thins again and keeps the result if it scores well. The randomness comes from the
 * caller's generator, so the order of draws decides the outcome.
 */
#include "common/generator.h"

#include <array>

#include "common/solver.h"
#include "teaching/singles.h"

namespace qelvani::tools {
namespace {

// Adds givens at random until only one solution is left. The puzzle must have a solution.
Grid withOneSolution(Grid puzzle, Random& random) {
  std::vector<Grid> found = solutions(Board(puzzle), 2);
  while (found.size() > 1) {
    const Cell cell =
        random.pick(kCells.where([&](Cell each) { return found[0][each] != found[1][each]; }));
    // The cell differs between the two solutions, so either value keeps one and rules out the
    // other. The puzzle stays solvable and the loop ends.
    puzzle[cell] = found[random.below(2)][cell];
    found = solutions(Board(puzzle), 2);
  }
  return puzzle;
}

// Expects a puzzle with one solution. One pass is enough: taking out further givens can only add
// solutions, so a given that was needed once stays needed.
Grid minimised(Grid puzzle, Random& random) {
  for (Cell cell : random.shuffled(filledCells(puzzle))) {
    const Digit given = *std::exchange(puzzle[cell], std::nullopt);
    Board otherwise(puzzle);
    // With the old digit barred from its cell, any solution found is a second one, and the given
    // must go back.
    otherwise.strike(given, cell);
    if (!solutions(otherwise, 1).empty()) puzzle[cell] = given;
  }
  return puzzle;
}

// Adds one given that leaves the puzzle a solution.
void addGiven(Grid& puzzle, Random& random) {
  const Board board(puzzle);
  const Cell cell = random.pick(board.emptyCells());
  // As the puzzle has a solution, some candidate passes the check; a wrong one is overwritten by
  // the next.
  for (Digit digit : random.shuffled(board.candidates(cell))) {
    puzzle[cell] = digit;
    if (!solutions(Board(puzzle), 1).empty()) return;
  }
}

// Returns false on a contradiction.
bool placeSingles(Board& board) {
  while (board.deadCells().empty()) {
    const std::optional<Single> single = findSingle(board);
    if (!single) return true;
    board.place(single->cell, single->digit);
  }
  return false;
}

// Lines of one chute stay together. If the chutes start with 2 and the order within is 3, 1, 2,
// the first three entries are 9, 7, 8.
std::array<int, 9> shuffledLines(Random& random) {
  std::array chutes = {0, 1, 2};
  random.shuffle(chutes);
  std::array<int, 9> lines{};
  for (int chute = 0; chute < 3; ++chute) {
    std::array within = {1, 2, 3};
    random.shuffle(within);
    for (int i = 0; i < 3; ++i) lines[3 * chute + i] = 3 * chutes[chute] + within[i];
  }
  return lines;
}

}  // namespace

Grid randomPuzzle(Random& random) {
  constexpr int kSeedGivens = 20;
  Grid puzzle;
  for (int i = 0; i < kSeedGivens; ++i) addGiven(puzzle, random);
  return minimised(solutions(Board(puzzle), 1).front(), random);
}

Grid neighbourOf(const Grid& puzzle, Random& random) {
  Grid changed = puzzle;
  for (int removals = 1 + random.below(2); removals > 0; --removals) {
    changed[random.pick(filledCells(changed))].reset();
  }
  addGiven(changed, random);
  return minimised(withOneSolution(changed, random), random);
}

Grid climb(Grid puzzle, int tries, Random& random, const std::function<int(const Grid&)>& score) {
  if (tries == 0) return puzzle;
  int best = score(puzzle);
  for (int i = 0; i < tries; ++i) {
    const Grid neighbour = neighbourOf(puzzle, random);
    if (const int reached = score(neighbour); reached >= best) {
      best = reached;
      puzzle = neighbour;
    }
  }
  return puzzle;
}

int resistance(const Grid& puzzle) {
  Board board(puzzle);
  placeSingles(board);
  int surviving = 0;
  for (Cell cell : board.emptyCells()) {
    for (Digit digit : board.candidates(cell)) {
      Board trial = board;
      trial.place(cell, digit);
      // Counts a candidate only if its trial gets stuck, neither refuted nor solving the puzzle. A
      // puzzle that singles finish has no empty cells here and scores 0.
      if (placeSingles(trial) && trial.emptyCells().any()) ++surviving;
    }
  }
  return surviving;
}

Position shuffled(const Position& position, Random& random) {
  const std::array rows = shuffledLines(random);
  const std::array columns = shuffledLines(random);
  const std::vector<Digit> digits = random.shuffled(kDigits);
  const Orientation orientation = kOrientations[random.below(2)];
  const auto moved = [&](Cell cell) {
    return orientation.at(rows[cell.row() - 1], columns[cell.column() - 1]);
  };
  const auto movedGrid = [&](const Grid& grid) {
    Grid result;
    for (Cell cell : filledCells(grid)) result[moved(cell)] = digits[grid[cell]->index()];
    return result;
  };

  Position result{.givens = movedGrid(position.givens), .values = movedGrid(position.values)};
  result.label = qelvani::toText(result.givens);
  for (auto [cell, digit] : position.struck) {
    result.struck.push_back({moved(cell), digits[digit.index()]});
  }
  return result;
}

}  // namespace qelvani::tools
