// Brute force. Nested trials solve the puzzle outright, and the choices that led to the solution
// are revealed one a step, the deepest first. The first of them is named after the search.

#include <fmt/format.h>

#include "techniques/trial/nested_trials.h"
#include "techniques/trial/reveal.h"
#include "techniques/trial/trial.h"

namespace qelvani::trial {
namespace {

constexpr SearchPlan kShallowPlan = {
    .depth = 6,
    .collect = [](const Board& board, int, int room) { return twinsAndConjugates(board, room); },
    .probe = probeLinePlaces,
    .firstLevelToFinish = 1,
    .revealsForcedDigits = true,
};

std::string shallowName(const SolvingLine& line) {
  if (line.effort == 0) return "暴力致命结构 1-A ";
  return fmt::format("暴力致命结构 1-{} ({})", line.effort < 100 ? 'B' : 'C', line.effort);
}

// The deep search opens with box pairs, and needs two of them from the start.
constexpr int kOpeningLevels = 3;

ChoicePoints collectDeep(const Board& board, int level, int room) {
  if (level == 1) return {};
  if (level < kOpeningLevels) return boxPairs(board, kOpeningLevels - level);
  const ChoicePoints points = conjugates(board, room);
  return points.empty() ? boxPairs(board, 1) : points;
}

SearchPlan deepPlan(Arguments arguments) {
  return {
      .depth = kMaxLevels,
      .collect = collectDeep,
      .probe = arguments.first == 1 ? probeLinePlaces : probeTrivalueCells,
      .firstLevelToFinish = kOpeningLevels,
      .revealsForcedDigits = false,
  };
}

std::string deepName(const SolvingLine& line, Arguments arguments) {
  const char letter = line.tookSecondCell[0] ? 'C' : line.tookSecondCell[1] ? 'B' : 'A';
  return fmt::format("暴力致命结构 {}-{} ", arguments.first == 1 ? 2 : 3, letter);
}

}  // namespace

void findByBruteForce(const Board& board, Arguments, SolveMemory& memory, Recorder& found) {
  if (revealNext(board, memory.nestedTrials, found)) return;
  if (const std::optional<SolvingLine> line = searchNested(board, kShallowPlan)) {
    memory.nestedTrials = line->placements;
    revealNext(board, memory.nestedTrials, found, {shallowName(*line)});
  }
}

void findByDeepBruteForce(const Board& board, Arguments arguments, SolveMemory& memory,
                          Recorder& found) {
  if (revealNext(board, memory.nestedTrials, found)) return;
  if (const std::optional<SolvingLine> line = searchNested(board, deepPlan(arguments))) {
    memory.nestedTrials = line->placements;
    revealNext(board, memory.nestedTrials, found, {deepName(*line, arguments)});
  }
}

}  // namespace qelvani::trial
