#pragma once

#include <vector>

#include "teaching/technique_list.h"

namespace qelvani {

// An edit of the technique list in progress: the rows on show, and what becomes of them after.
class ListEdit {
 public:
  enum class Scope {
    kWorkingOrder,  // The rows that are on, as the last edit left them.
    kWholeList,     // Every row, in the base order, which the edit replaces too.
  };

  ListEdit(const TechniqueList& list, Scope scope);

  int shownCount() const { return static_cast<int>(shown_.size()); }
  TechniqueRow& shown(int index) { return rows_[shown_[index]]; }

  // The rows that are on, numbered from 1 without gaps; then the others, parked.
  TechniqueList finish() &&;

 private:
  void sortAndNumber(int TechniqueRow::*mustBeUnparked);

  Scope scope_;
  std::vector<TechniqueRow> rows_;
  std::vector<int> shown_;
};

}  // namespace qelvani
