/*
 * Opens the data folder, runs commands and stores what they changed. The constructor tries the
 * input record, the technique list and the library separately, so a table that fails is announced
 * without stopping the others. perform does the same for a command and for the storing after it,
 * so changes made before a failure are still stored. Stored copies are compared with the current
 * values to find what must be written.
 */
#include "form/session.h"

#include "display/messages.h"
#include "teaching/list_layout.h"

namespace qelvani {

Session::Session(const std::filesystem::path& dataFolder, Host& window)
    : folder(dataFolder), host(window) {
  if (folder.unsettledAtOpening()) announceFailure(display.message, *folder.unsettledAtOpening());
  attempt([&] {
    const std::vector<InputRecord> records = inputLayout().fromTable(folder.read(kInputTable));
    if (!records.empty()) input = records.front();
    // Set only after a successful read; while it is empty, storeChanges leaves the input table
    // alone.
    storedInput_ = input;
  });
  attempt([&] { techniques(); });
  attempt([&] { library.start(); });
  if (library.bank()) display.bankCaption = library.bank()->captionAtStart;
}

void Session::perform(const std::function<void(Session&)>& command) {
  attempt([&] { command(*this); });
  attempt([&] { storeChanges(); });
}

TechniqueList& Session::techniques() {
  if (!techniques_) {
    // If the read throws, techniques_ stays empty and the next call tries again.
    storedRows_ = techniqueLayout().fromTable(folder.read(kTechniqueTable));
    techniques_.emplace(storedRows_);
  }
  return *techniques_;
}

Grid Session::storedSolution() const {
  const PuzzleRecord* puzzle = library.working().currentPuzzle();
  return puzzle && puzzle->solved == 1 ? puzzle->solution : Grid();
}

void Session::attempt(const std::function<void()>& action) {
  try {
    action();
  } catch (const TableError& error) {
    announceFailure(display.message, error);
  }
}

// Each change is tried once. If every later click tried again, its message could never be closed.
void Session::storeChanges() {
  std::vector<Table> changed;
  if (techniques_ && techniques_->rows() != storedRows_) {
    storedRows_ = techniques_->rows();
    changed.push_back(techniqueLayout().toTable(kTechniqueTable, storedRows_));
  }
  if (storedInput_ && input != *storedInput_) {
    storedInput_ = input;
    changed.push_back(inputLayout().toTable(kInputTable, {input}));
  }
  if (!changed.empty()) folder.replace(changed);
}

}  // namespace qelvani
