// qelvani-bench DATA_FOLDER [PUZZLE_FILE ...]: start-up, and teaching each file on one thread.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "common/position.h"
#include "common/shipped_list.h"
#include "common/whole_solve.h"

namespace qelvani::tools {
namespace {

using Clock = std::chrono::steady_clock;

// Both readings come from steady_clock, so a change of the system time cannot distort the result.
double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One iteration is one puzzle. A step here is a walk of the list; singles would only flatter it.
void teachFile(benchmark::State& state, const std::vector<Position>& positions) {
  TechniqueList list = shippedList();
  std::vector<double> steps;
  int finished = 0;
  int neededTrials = 0;
  auto position = positions.begin();
  while (state.KeepRunning()) {
    list.startPuzzle();
    // The iterator is never checked against the end: main must register exactly as many iterations
    // as there are positions.
    Solve solve = (position++)->start();
    const Step end = teachToEnd(solve, [&] {
      // Only the walk falls between the two clock readings; what teachToEnd does with the returned
      // step stays out of the step times.
      const Clock::time_point start = Clock::now();
      Step step = walkList(solve, list);
      steps.push_back(millisecondsSince(start));
      return step;
    });
    finished += std::holds_alternative<Completion>(end);
    neededTrials +=
        std::ranges::any_of(std::array{"程序094", "程序095", "程序096", "程序097", "程序108"},
                            [&](const char* module) { return list.hasUsed(module); });
  }
  std::ranges::sort(steps);
  state.counters["finished_%"] = 100.0 * finished / positions.size();
  state.counters["by_trial_%"] = 100.0 * neededTrials / positions.size();
  if (steps.empty()) return;
  // The index rounds down and stays below the size: 200 sorted steps give 198, the second largest,
  // and a single step gives 0.
  state.counters["step_p99_ms"] = steps[steps.size() * 99 / 100];
  state.counters["step_max_ms"] = steps.back();
}

void startToWindow(benchmark::State& state, std::string dataFolder) {
  std::string program = FIRST_FRAME;
  char* const arguments[] = {program.data(), dataFolder.data(), nullptr};
  while (state.KeepRunning()) {
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    // posix_spawn returns an error number rather than -1, and wait4 runs only once there is a
    // child. A nonzero status covers both a failed exit and death by a signal.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
        wait4(child, &status, 0, &usage) < 0 || status != 0) {
      return state.SkipWithError("the window did not come up");
    }
    // Linux reports ru_maxrss in KiB, so 51200 becomes 50. Each pass overwrites the counter, which
    // leaves the last child's peak.
    state.counters["peak_MB"] = usage.ru_maxrss / 1024.0;
  }
}

}  // namespace
}  // namespace qelvani::tools

int main(int argc, char** argv) {
  using namespace qelvani::tools;

  // Takes the library's own flags out of argv, so the checks and offsets below see just the plain
  // arguments.
  benchmark::Initialize(&argc, argv);
  if (argc < 2) return 2;
  benchmark::RegisterBenchmark("start to window", startToWindow, argv[1])
      ->Iterations(10)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
  for (const std::filesystem::path file : std::vector(argv + 2, argv + argc)) {
    const std::vector<Position> positions = readPositions(file);
    // The benchmark keeps its own copy of the positions, since the run starts after this loop has
    // ended.
    benchmark::RegisterBenchmark(file.filename().c_str(), teachFile, positions)
        ->Iterations(positions.size())
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
}
