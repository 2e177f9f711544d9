#pragma once

#include <functional>

#include "library/collection.h"
#include "tables/folder.h"

namespace qelvani {

// The puzzle banks, and the working copies of the one that is open. What it holds is what is on
// disk: an operation either stores its result, or throws TableError and changes nothing.
class Library {
 public:
  explicit Library(Folder& folder) : folder_(folder) {}

  // Reads the working copies, and recognises their bank by its first number. If that fails, the
  // library stays empty until a bank is opened.
  void start();

  const Collection& working() const { return working_; }
  // Null when the working copies were not recognised.
  const Bank* bank() const { return bank_; }
  // The bank that the working copies belong to, recognised or not.
  const Bank* homeBank() const { return bank_ ? bank_ : working_.bankByNumbers(); }

  void change(const std::function<void(Collection&)>& edit);
  // Writes the working copies to their bank, if it was recognised.
  void writeBack();
  // Replaces the working copies, after making sure that nothing in them is lost.
  void open(const Bank& bank);

 private:
  void preserveWorkingCopies();

  Folder& folder_;
  Collection working_;
  const Bank* bank_ = nullptr;
  bool readable_ = false;
};

}  // namespace qelvani
