/*
 * Turns the command line into a Request and runs the one subcommand named in it. describeCommands
 * binds the options to the Request's members, parsing fills them, and carryOut reads them. The
 * process ends with 0, with 1 if a check or harvest found faults, or with 2 if the input could not
 * be used.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "audit/reports.h"
#include "common/shipped_list.h"
#include "common/text_file.h"

namespace qelvani::tools {
namespace {

constexpr int kFaultFound = 1;
constexpr int kBadInput = 2;

struct Request {
  std::string command;
  std::vector<std::string> files;
  std::vector<std::string> only;
  bool firstOnly = false;
  std::size_t limit = SIZE_MAX;
  CheckOptions options{.showProgress = true};
};

// The options hold references into the request, so it must outlive the parsing. A subcommand
// without an option leaves that member at its default, such as no limit.
void describeCommands(CLI::App& app, Request& request) {
  app.require_subcommand(1);
  app.add_subcommand("list", "Prints the rows of the shipped technique list");
  CLI::App* solve = app.add_subcommand("solve", "Teaches each puzzle to its end");
  CLI::App* probe = app.add_subcommand("probe", "Prints what every row finds at each list walk");
  CLI::App* check = app.add_subcommand("check", "Probes on all cores, and looks for faults");
  CLI::App* harvest = app.add_subcommand("harvest", "Checks, and prints a board for each variant");
  for (CLI::App* command : {solve, probe, check, harvest}) {
    command->add_option("file", request.files, "Lines of GIVENS [VALUES [RCD ...]]")->required();
  }
  for (CLI::App* command : {probe, check, harvest}) {
    // Takes one comma-separated argument at a time; otherwise the list would swallow the file
    // names that follow it.
    command->add_option("--only", request.only, "Modules to probe")
        ->delimiter(',')
        ->allow_extra_args(false);
  }
  probe->add_flag("--first", request.firstOnly, "Only at the first list walk");
  for (CLI::App* command : {check, harvest}) {
    command->add_option("--limit", request.limit, "Puzzles to take from each file");
    // check() adds one for the puzzle itself, so -1 would leave it no jobs at all.
    command->add_option("--shuffle", request.options.shuffles, "Random symmetries of each puzzle")
        ->check(CLI::NonNegativeNumber);
    command->add_option("--seed", request.options.seed);
  }
}

int carryOut(const Request& request) {
  TechniqueList list = shippedList();
  // Comes before the files are read, so an unknown module throws before any time goes into them.
  const std::vector<Probe> probes = probesFor(list, request.only);
  std::vector<Position> positions;
  for (const std::string& file : request.files) {
    const std::vector<Position> read = readPositions(file);
    std::copy_n(read.begin(), std::min(read.size(), request.limit), std::back_inserter(positions));
  }

  if (request.command == "list") {
    printList(list);
  } else if (request.command == "solve") {
    for (const Position& position : positions) printSolve(position, list);
  } else if (request.command == "probe") {
    for (const Position& position : positions)
      printFinds(position, list, probes, request.firstOnly);
  } else {
    const CheckReport report = check(positions, list, probes, request.options);
    (request.command == "check" ? printCheck : printExamples)(report, probes);
    // Harvest ends with this code too, after its examples are printed.
    if (!report.faults.empty()) return kFaultFound;
  }
  return 0;
}

}  // namespace
}  // namespace qelvani::tools

int main(int argc, char** argv) {
  using namespace qelvani::tools;

  CLI::App app("Runs the teaching code over puzzles, and judges it by a solver of its own.");
  Request request;
  describeCommands(app, request);
  try {
    app.parse(argc, argv);
    request.command = app.get_subcommands().front()->get_name();
    return carryOut(request);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, but exits with 0; the other codes become
    // kBadInput.
    return app.exit(error) == 0 ? 0 : kBadInput;
  } catch (const InputError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return kBadInput;
  }
}
