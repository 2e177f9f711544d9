/*
 * Makes probes out of the list's rows, runs them on copies of a solve's state, and names and
 * judges what they find. forEachWalk supplies the solves, run gives a result for one of them, and
 * faultOf compares that result with the board from before the run.
 */
#include "audit/probe.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "board/text.h"
#include "common/text_file.h"
#include "techniques/registry.h"

namespace qelvani::tools {

std::vector<Probe> probesFor(const TechniqueList& list, const std::vector<std::string>& modules) {
  for (const std::string& key : modules) {
    if (!findModule(key)) throw InputError(fmt::format("there is no module {}", key));
  }
  std::vector<Probe> probes;
  for (const TechniqueRow& row : list.rows()) {
    const Module* module = findModule(row.module);
    const bool wanted = modules.empty() || std::ranges::count(modules, row.module) > 0;
    if (module && wanted && row.arguments()) probes.push_back({module, *row.arguments(), row.name});
  }
  return probes;
}

ProbeResult run(const Probe& probe, const Solve& solve) {
  ProbeResult result{.after = solve.board()};
  // The module gets a copy to write to, so the next probe starts from the same state. The board
  // and the memory are both copied before the clock starts.
  SolveMemory memory = solve.memory();
  const auto start = std::chrono::steady_clock::now();
  result.finding = probe.module->run(result.after, probe.arguments, memory);
  result.microseconds =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  return result;
}

std::optional<std::string> faultOf(const Board& before, const ProbeResult& result,
                                   const std::optional<Grid>& solution) {
  if (result.finding.empty()) {
    if (result.after == before) return std::nullopt;
    return "changed the board without a find";
  }
  const std::vector<Candidate> lost = lostCandidates(before, result.after);
  if (lost.empty()) return "found something but struck nothing";
  // Vectors compare in order, so struck() must list its candidates in the order of lostCandidates.
  if (lost != result.finding.struck()) return "struck other candidates than it shows";
  for (Candidate candidate : lost) {
    if (solution && (*solution)[candidate.cell] == candidate.digit) {
      return fmt::format("struck the solution digit {}", codeOf(candidate));
    }
  }
  return std::nullopt;
}

std::string variantName(const Probe& probe, const Finding& finding, const Part& part) {
  // An overlay's name counts its templates, which makes no new variant.
  const bool ownName = !part.names.chinese.empty() && !finding.overlay;
  // A part with no English name leaves "Row / ", which the outer trim cuts to "Row".
  return std::string(
      trimmed(fmt::format("{} / {}", trimmed(ownName ? part.names.chinese : probe.rowName),
                          trimmed(part.names.english)),
              " /"));
}

// The list comes by value, so jobs on several threads can each walk a copy of one shared list.
void forEachWalk(const Position& position, TechniqueList list, bool firstOnly,
                 const std::function<void(const Solve&)>& visit) {
  Solve solve = position.start();
  teachToEnd(solve, [&]() -> Step {
    visit(solve);
    // Ends the solve after one visit, without a walk.
    if (firstOnly) return EndOfList{};
    return walkList(solve, list);
  });
}

}  // namespace qelvani::tools
