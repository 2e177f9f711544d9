/*
 * Makes puzzles in parallel and prints them in index order once all are done.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "common/generator.h"
#include "common/parallel.h"

int main(int argc, char** argv) {
  using namespace qelvani;
  using namespace qelvani::tools;

  CLI::App app(
      "Prints puzzles with one solution, one a line. The same seed gives the same puzzles.");
  int count = 100;
  std::uint32_t seed = 1;
  int tries = 0;
  app.add_option("--count", count, "How many")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", seed);
  app.add_option("--climb", tries, "Changes of givens to try on each, to make it harder");
  CLI11_PARSE(app, argc, argv);

  std::vector<Grid> puzzles(count);
  forEachInParallel(count, [&](int index) {
    // Each puzzle draws from a stream numbered by its index and fills its own slot, so the output
    // depends neither on the number of threads nor on which finishes first.
    Random random(seed, index);
    puzzles[index] = climb(randomPuzzle(random), tries, random, resistance);
  });
  for (const Grid& puzzle : puzzles) fmt::print("{}\n", toText(puzzle));
}
