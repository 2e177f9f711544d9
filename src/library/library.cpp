/*
 * Edits reach only the two working tables; the bank's own tables get them from writeBack, or when
 * open puts a bank in their place. Every path that stores something does so before it assigns the
 * members, so that a throw leaves memory as it was.
 */
#include "library/library.h"

namespace qelvani {
namespace {

Collection readCollection(const Folder& folder, const std::string& puzzleTable,
                          const std::string& solveTable) {
  return {puzzleLayout().fromTable(folder.read(puzzleTable)),
          solveLayout().fromTable(folder.read(solveTable))};
}

void writeCollection(Folder& folder, const Collection& collection, const std::string& puzzleTable,
                     const std::string& solveTable) {
  std::vector<Table> tables;
  tables.push_back(puzzleLayout().toTable(puzzleTable, collection.puzzles));
  tables.push_back(solveLayout().toTable(solveTable, collection.solves));
  folder.replace(tables);
}

}  // namespace

void Library::start() {
  working_ = readCollection(folder_, kWorkingPuzzleTable, kWorkingSolveTable);
  readable_ = true;
  // With no puzzles there is no first number to match, so the bank stays null although the tables
  // were read.
  if (working_.puzzles.empty()) return;
  const auto bank = std::ranges::find(kBanks, working_.puzzles.front().number, &Bank::firstNumber);
  if (bank != kBanks.end()) bank_ = &*bank;
}

void Library::change(const std::function<void(Collection&)>& edit) {
  Collection changed = working_;
  edit(changed);
  if (changed == working_) return;
  writeCollection(folder_, changed, kWorkingPuzzleTable, kWorkingSolveTable);
  working_ = std::move(changed);
}

void Library::writeBack() {
  if (bank_) writeCollection(folder_, working_, bank_->puzzleTable(), bank_->solveTable());
}

void Library::open(const Bank& bank) {
  preserveWorkingCopies();
  // Read only after preserving: if the home bank itself is being opened, its tables now hold the
  // working changes.
  Collection opened = readCollection(folder_, bank.puzzleTable(), bank.solveTable());
  // After a failed start working_ is empty, so equality alone could wrongly skip the write.
  if (!readable_ || opened != working_) {
    writeCollection(folder_, opened, kWorkingPuzzleTable, kWorkingSolveTable);
  }
  working_ = std::move(opened);
  bank_ = &bank;
  readable_ = true;
}

void Library::preserveWorkingCopies() {
  if (const Bank* home = homeBank()) {
    writeCollection(folder_, working_, home->puzzleTable(), home->solveTable());
  } else if (!readable_ || !working_.puzzles.empty()) {
    // Copied aside because open may overwrite these tables and no bank took them over.
    folder_.keepAside({kWorkingPuzzleTable, kWorkingSolveTable});
  }
}

}  // namespace qelvani
