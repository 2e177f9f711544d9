/*
 * Turns the shipped lists of puzzles into the tables of a new installation. Entries read from a
 * bank's text file go through teachAll, which solves them in parallel, and installTables asks for
 * such contents through a callback, just for the banks that need them. It collects everything in
 * memory and writes once at the end, so a failure while teaching leaves the folder as it was.
 */
#include "shipping/shipping.h"

#include <algorithm>

#include "common/parallel.h"
#include "common/position.h"
#include "common/text_file.h"
#include "common/whole_solve.h"
#include "library/library.h"
#include "teaching/grading.h"
#include "teaching/list_layout.h"

namespace qelvani::tools {

std::vector<BankEntry> shippedEntries(const Bank& bank) {
  std::vector<BankEntry> entries;
  forEachLine(sourcePath("data/banks/" + std::to_string(bank.code) + ".txt"),
              [&](std::string_view line) {
                // A line without a bar is read as one field, the givens; any other is read as
                // three.
                const std::vector<std::string_view> field =
                    fields(line, line.find('|') == line.npos ? 1 : 3);
                BankEntry& entry = entries.emplace_back(BankEntry{parsePosition(field[0]).givens});
                // This leaves only the lambda, so page and technique stay empty and reading goes
                // on with the next line.
                if (field.size() == 1) return;
                entry.page = field[1];
                entry.technique = field[2];
              });
  return entries;
}

Collection teachAll(const Bank& bank, const std::vector<BankEntry>& entries,
                    const TechniqueList& list) {
  // Both vectors get their full size first, so each task writes to its own index and needs no
  // lock.
  Collection all{std::vector<PuzzleRecord>(entries.size()),
                 std::vector<SolveRecord>(entries.size())};
  forEachInParallel(entries.size(), [&](int index) {
    const BankEntry& entry = entries[index];
    Collection one;
    // Numbers come from the order of the lines, so inserting a line in the file renumbers the
    // puzzles after it.
    one.append(bank.firstNumber + index, entry.givens);
    one.puzzles[0].page = entry.page;
    one.puzzles[0].notedTechnique = entry.technique;

    // Each puzzle works on its own copy, because gradeTaught reads the grade from the list that
    // teachToEnd was given.
    TechniqueList used = list;
    Solve solve(entry.givens);
    if (std::holds_alternative<Completion>(teachToEnd(solve, used))) {
      one.storeSolution(solve.board(), solve.fillOrder(), gradeTaught(used));
    }
    all.puzzles[index] = one.puzzles[0];
    all.solves[index] = one.solves[0];
  });
  all.choose(0);
  return all;
}

void installTables(const std::filesystem::path& folder, const TechniqueList& list,
                   const std::function<Collection(const Bank&)>& contentsOf) {
  std::vector<Table> missing;
  const auto lacks = [&](const std::string& table) { return !exists(folder / fileNameOf(table)); };
  const auto addPair = [&](const std::string& puzzles, const std::string& solves,
                           const Bank* bank) {
    // Beside the user's own puzzles, the shipped solve records might be those of other puzzles.
    const Collection contents = bank && lacks(puzzles) ? contentsOf(*bank) : Collection();
    if (lacks(puzzles)) missing.push_back(puzzleLayout().toTable(puzzles, contents.puzzles));
    if (lacks(solves)) missing.push_back(solveLayout().toTable(solves, contents.solves));
  };
  if (lacks(kInputTable)) missing.push_back(inputLayout().toTable(kInputTable, {InputRecord()}));
  if (lacks(kTechniqueTable))
    missing.push_back(techniqueLayout().toTable(kTechniqueTable, list.rows()));
  for (const Bank& bank : kBanks) addPair(bank.puzzleTable(), bank.solveTable(), &bank);
  // Working copies get written back over their bank, so they start empty if the user has that one.
  const Bank& first = kBanks[kFirstExerciseBank];
  // Nothing has been written yet, so lacks still tells what the user had, even for a bank queued
  // just above.
  addPair(kWorkingPuzzleTable, kWorkingSolveTable, lacks(first.puzzleTable()) ? &first : nullptr);

  if (missing.empty()) return;
  create_directories(folder);
  Folder(folder).replace(missing);
}

}  // namespace qelvani::tools
