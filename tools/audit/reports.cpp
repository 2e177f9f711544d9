/*
 * Writes the audit's results to standard output. The list, solve and probe commands give JSON
 * objects through print, while printCheck and printExamples lay out a finished CheckReport as
 * text. printSolve and printFinds do their own solving as they go, and take what was struck from
 * the difference between two boards, not from what a finding claims.
 */
#include "audit/reports.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "board/text.h"
#include "teaching/grading.h"

namespace qelvani::tools {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// dump() without an indent keeps an object on one line, and ordered_json keeps the keys as they
// were written.
void print(const Json& object) { fmt::print("{}\n", object.dump()); }

long microseconds(Clock::duration time) {
  return std::chrono::round<std::chrono::microseconds>(time).count();
}

Json struckBetween(const Board& before, const Board& after) {
  Json codes = Json::array();
  for (Candidate candidate : lostCandidates(before, after)) codes.push_back(codeOf(candidate));
  return codes;
}

std::string shownName(const Finding& finding, const std::string& rowName) {
  const std::string own = finding.headline().chinese;
  return std::string(trimmed(own.empty() ? rowName : own));
}

std::string_view outcomeOf(const Step& end) {
  if (std::holds_alternative<Completion>(end)) return "solved";
  return std::holds_alternative<EndOfList>(end) ? "stuck" : "contradiction";
}

// A first argument of 0 leaves just the module's key; 3 and 2 add 3/2 to it.
std::string rowLabel(const Probe& probe) {
  if (probe.arguments.first == 0) return std::string(probe.module->key());
  return fmt::format("{} {}/{}", probe.module->key(), probe.arguments.first,
                     probe.arguments.second);
}

}  // namespace

void printList(const TechniqueList& list) {
  for (const TechniqueRow& row : list.rows()) {
    // Pairs that begin with a string become an object's keys and values; the two arguments are no
    // such pairs, so they become an array.
    print({{"order", row.order},
           {"module", row.module},
           {"args", {row.firstArgument, row.secondArgument}},
           {"on", row.switchedOn == 1},
           {"name", row.name}});
  }
}

// The list gathers what the solve used, and the grade is read from it, so startPuzzle must come
// before the walks and the grading after them.
void printSolve(const Position& position, TechniqueList& list) {
  Json steps = Json::array();
  // The time spent on building the report, which is taken off the total: 900 us in all with 200 of
  // reporting print as 700.
  Clock::duration reporting{};
  const Clock::time_point start = Clock::now();
  list.startPuzzle();
  Solve solve = position.start();
  const Step end = teachToEnd(solve, [&] {
    // The walk changes the board in place, so its strikes show only against a copy from before it.
    const Board before = solve.board();
    const Clock::time_point walkStart = Clock::now();
    Step step = walkList(solve, list);
    const Clock::time_point walkEnd = Clock::now();
    if (const auto* find = std::get_if<TechniqueFind>(&step)) {
      const TechniqueRow& row = list.rows()[find->row];
      steps.push_back({{"module", row.module},
                       {"name", shownName(find->finding, row.name)},
                       {"struck", struckBetween(before, solve.board())},
                       {"us", microseconds(walkEnd - walkStart)}});
    }
    reporting += Clock::now() - walkEnd;
    return step;
  });
  const Clock::duration time = Clock::now() - start - reporting;
  const bool solved = std::holds_alternative<Completion>(end);
  print({{"puzzle", position.label},
         {"outcome", outcomeOf(end)},
         {"grid", qelvani::toText(solve.board().values())},
         {"grade", (solved ? gradeTaught(list) : gradeUnfinished(list)).grade},
         {"us", microseconds(time)},
         {"steps", steps}});
}

void printFinds(const Position& position, const TechniqueList& list,
                const std::vector<Probe>& probes, bool firstOnly) {
  forEachWalk(position, list, firstOnly, [&](const Solve& solve) {
    for (const Probe& probe : probes) {
      const ProbeResult result = run(probe, solve);
      if (result.finding.empty()) continue;
      print({{"puzzle", position.label},
             {"module", probe.module->key()},
             {"name", shownName(result.finding, probe.rowName)},
             {"struck", struckBetween(solve.board(), result.after)}});
    }
  });
}

void printCheck(const CheckReport& report, const std::vector<Probe>& probes) {
  // Gives just widths and alignment, so that headings, numbers and blank cells all fit one format.
  // Numbers with set decimals must therefore come in as text.
  constexpr std::string_view kColumns = "{:<14}{:>10}{:>10}{:>8}{:>10}{:>10}  {}\n";
  fmt::print(kColumns, "module", "calls", "finds", "faults", "mean us", "worst us", "name");
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const ProbeTally& tally = report.tallies[i];
    // A probe without calls shows 0.0 instead of dividing by zero; 450 us over 4 calls show 112.5.
    fmt::print(kColumns, rowLabel(probes[i]), tally.calls, tally.finds, tally.faults,
               fmt::format("{:.1f}", tally.totalMicroseconds / std::max(1L, tally.calls)),
               fmt::format("{:.0f}", tally.worstMicroseconds), probes[i].rowName);
    for (const auto& [name, variant] : tally.variants) {
      fmt::print(kColumns, "", "", variant.finds, variant.faults, "", "", "  " + name);
    }
  }
  for (const Fault& fault : report.faults) {
    fmt::print("fault: {}\n{}\n", fault.description, fault.position);
  }
  fmt::print("{} puzzles, {} faults\n", report.puzzles, report.faults.size());
}

// The probes must be those that the check ran with, in the same order, since tallies are matched
// to them by index. Within a probe the map gives the variants sorted by name.
void printExamples(const CheckReport& report, const std::vector<Probe>& probes) {
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const Probe& probe = probes[i];
    for (const auto& [name, variant] : report.tallies[i].variants) {
      fmt::print("{} | {} {} | {} | {} | {}\n", probe.module->key(), probe.arguments.first,
                 probe.arguments.second, name, variant.shortest.struck, variant.shortest.position);
    }
  }
}

}  // namespace qelvani::tools
