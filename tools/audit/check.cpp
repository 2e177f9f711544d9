/*
 * Tries the probes on the boards that each puzzle's solve passes through, and judges what they
 * find by the puzzle's only solution, when it has one. Each job takes one form of one puzzle,
 * fills a report of its own through checkBoard, and adds it to the shared total under a lock. A
 * tally has the index of its probe, in the jobs' reports as in the total, so both are sized by the
 * same probes.
 */
#include "audit/check.h"

#include <fmt/format.h>

#include <mutex>

#include "common/generator.h"
#include "common/parallel.h"
#include "common/solver.h"

namespace qelvani::tools {
namespace {

// Ties go by the text, so that the threads' order leaves no trace.
void keepShorter(Example& kept, const Example& other) {
  // An example's length is that of both texts together: 90 characters of position and 6 of struck
  // candidates rank as 96, ahead of 85 and 12, which make 97.
  const auto rank = [](const Example& example) {
    return std::pair(example.position.size() + example.struck.size(),
                     std::string_view(example.position));
  };
  if (kept.position.empty() || rank(other) < rank(kept)) kept = other;
}

bool strikesSolution(const Part& part, const std::optional<Grid>& solution) {
  return solution && std::ranges::any_of(part.strikes, [&](const Strike& strike) {
           return (*solution)[strike.cell] == strike.digit;
         });
}

// The solution to judge by. A board that an earlier fault has cut off from it proves nothing more.
std::optional<Grid> stillReachable(const std::optional<Grid>& solution, const Board& board) {
  // The values placed must agree with the solution, and each empty cell must still hold its
  // solution digit as a candidate. If the solution has a 5 where a step struck the 5, later boards
  // are judged without a solution.
  const bool reachable = solution && extends(*solution, board.values()) &&
                         std::ranges::all_of(board.emptyCells(), [&](Cell cell) {
                           return board.has(cell, *(*solution)[cell]);
                         });
  return reachable ? solution : std::nullopt;
}

void checkBoard(const Solve& solve, const std::optional<Grid>& solution,
                const std::vector<Probe>& probes, CheckReport& report) {
  const std::string position = toPositionLine(solve.board());
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const Probe& probe = probes[i];
    const ProbeResult result = run(probe, solve);
    ProbeTally& tally = report.tallies[i];
    ++tally.calls;
    tally.totalMicroseconds += result.microseconds;
    tally.worstMicroseconds = std::max(tally.worstMicroseconds, result.microseconds);
    // This comes before the test for an empty finding, because a run that changes the board and
    // reports nothing is a fault too.
    if (const std::optional<std::string> fault = faultOf(solve.board(), result, solution)) {
      ++tally.faults;
      report.faults.push_back({fmt::format("{} {}", probe.module->key(), *fault), position});
    }
    if (result.finding.empty()) continue;
    ++tally.finds;
    const Example example{position, toText(result.finding.struck())};
    for (const Part& part : result.finding.parts) {
      // A finding with two parts of one name counts twice here but once in the probe's finds, so a
      // probe's variants can add up to more.
      VariantTally& variant = tally.variants[variantName(probe, result.finding, part)];
      ++variant.finds;
      variant.faults += strikesSolution(part, solution) ? 1 : 0;
      keepShorter(variant.shortest, example);
    }
  }
}

void add(CheckReport& total, const CheckReport& more) {
  total.puzzles += more.puzzles;
  total.faults.insert(total.faults.end(), more.faults.begin(), more.faults.end());
  for (std::size_t i = 0; i < total.tallies.size(); ++i) {
    ProbeTally& tally = total.tallies[i];
    const ProbeTally& other = more.tallies[i];
    tally.calls += other.calls;
    tally.finds += other.finds;
    tally.faults += other.faults;
    tally.totalMicroseconds += other.totalMicroseconds;
    tally.worstMicroseconds = std::max(tally.worstMicroseconds, other.worstMicroseconds);
    for (const auto& [name, variant] : other.variants) {
      tally.variants[name].finds += variant.finds;
      tally.variants[name].faults += variant.faults;
      keepShorter(tally.variants[name].shortest, variant.shortest);
    }
  }
}

}  // namespace

CheckReport check(const std::vector<Position>& positions, const TechniqueList& list,
                  const std::vector<Probe>& probes, const CheckOptions& options) {
  // With 2 shuffles a puzzle has 3 forms: index 6 is positions[2] as it stands, and 7 and 8 are
  // shuffles of it.
  const int forms = options.shuffles + 1;
  const int count = static_cast<int>(positions.size()) * forms;
  CheckReport total{.tallies = std::vector<ProbeTally>(probes.size())};
  std::mutex totalGuard;
  forEachInParallel(count, [&](int index) {
    Random random(options.seed, index);
    const Position& original = positions[index / forms];
    const Position position = index % forms == 0 ? original : shuffled(original, random);
    const std::optional<Grid> solution = onlySolution(Board(position.givens));

    CheckReport report{.tallies = std::vector<ProbeTally>(probes.size()), .puzzles = 1};
    forEachWalk(position, list, false, [&](const Solve& solve) {
      checkBoard(solve, stillReachable(solution, solve.board()), probes, report);
    });

    const std::scoped_lock lock(totalGuard);
    add(total, report);
    // Prints when the total enters another twentieth: of 200 puzzles, the 10th gives 1 against 0
    // before it, while the 11th gives 1 against 1 and stays silent.
    if (options.showProgress && total.puzzles * 20 / count != (total.puzzles - 1) * 20 / count) {
      fmt::print(stderr, "\r{} of {} puzzles, {} faults{}", total.puzzles, count,
                 total.faults.size(), total.puzzles == count ? "\n" : "");
    }
  });
  return total;
}

}  // namespace qelvani::tools
