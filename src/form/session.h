#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "display/finding_painter.h"
#include "form/grid_editor.h"
#include "form/host.h"
#include "library/library.h"
#include "teaching/trial_replay.h"

namespace qelvani {

// The last finding, for as long as it can be broken down or replayed.
struct Breakdown {
  Explanation explanation;
  int next = 0;  // The part or template that the next click shows.
  std::optional<TrialReplay> replay;
};

// One run of the program: everything that the commands work on.
class Session {
 public:
  // Throws TableError if the folder cannot be had. Trouble with a table becomes a message.
  Session(const std::filesystem::path& dataFolder, Host& window);

  // Runs a command, then stores what it changed of the technique list and the input record. A table
  // that fails stops the command, and is reported.
  void perform(const std::function<void(Session&)>& command);

  // Throws TableError for as long as the list cannot be read.
  TechniqueList& techniques();
  // Null while it cannot be read.
  TechniqueList* techniquesIfReadable() { return techniques_ ? &*techniques_ : nullptr; }
  // Empty while the current puzzle has none.
  Grid storedSolution() const;

  Folder folder;
  Host& host;
  Library library{folder};
  InputRecord input;
  Display display;
  GridEditor editor{display};

  // These belong to the puzzle on the board.
  Solve solve;
  std::optional<Breakdown> breakdown;

 private:
  void attempt(const std::function<void()>& action);
  void storeChanges();

  std::optional<TechniqueList> techniques_;
  // What the two files were last given. A file that could not be read is never written.
  std::vector<TechniqueRow> storedRows_;
  std::optional<InputRecord> storedInput_;
};

}  // namespace qelvani
