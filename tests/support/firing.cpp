/*
 * Replays recorded cases of a technique family against the shipped list. Each line picks a row by
 * module and arguments, runs it on the recorded board, and has the variant name, the strikes and
 * their soundness checked separately.
 */
#include "support/firing.h"

#include <gtest/gtest.h>

#include "audit/probe.h"
#include "common/shipped_list.h"
#include "common/solver.h"
#include "common/text_file.h"
#include "support/boards.h"

namespace qelvani::test {
namespace {

std::optional<Grid> solutionOfGivens(const Board& board) {
  Grid givens;
  // Placed values are left out, so a wrong entry on the board cannot distort the solution.
  for (Cell cell : board.givens()) givens[cell] = board.value(cell);
  return tools::onlySolution(Board(givens));
}

void expectFires(std::string_view line, const TechniqueList& list) {
  SCOPED_TRACE(line);
  const std::vector<std::string_view> field = tools::fields(line, 5);
  const Arguments arguments = tools::parseArguments(field[1]);
  const std::vector<tools::Probe> rows = tools::probesFor(list, {std::string(field[0])});
  const auto probe = std::ranges::find(rows, arguments, &tools::Probe::arguments);
  // Ends only the current line's check, before the end iterator would be dereferenced. The lines
  // after it still run.
  ASSERT_NE(probe, rows.end()) << "the shipped list has no such row";

  const Board board = boardOf(field[4]);
  // The module works on this copy, so board still holds the state before the run when faultOf gets
  // both.
  tools::ProbeResult result{.after = board};
  SolveMemory memory;
  result.finding = probe->module->run(result.after, arguments, memory);

  std::string names;
  for (const Part& part : result.finding.parts) {
    // The brackets make the search match whole names: "<A>" is not found in "<AB>".
    names += "<" + tools::variantName(*probe, result.finding, part) + ">";
  }
  EXPECT_NE(names.find("<" + std::string(field[2]) + ">"), names.npos) << "found " << names;
  EXPECT_EQ(struck(result.finding), field[3]);
  EXPECT_EQ(tools::faultOf(board, result, solutionOfGivens(board)).value_or(""), "");
}

}  // namespace

void expectEveryVariantFires(std::string_view family) {
  const TechniqueList list = tools::shippedList();
  int cases = 0;
  tools::forEachLine(tools::sourcePath("tests/techniques") / family / "firing.txt",
                     [&](std::string_view line) {
                       expectFires(line, list);
                       ++cases;
                     });
  EXPECT_GT(cases, 0);
}

}  // namespace qelvani::test
