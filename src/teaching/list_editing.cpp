/*
 * Copies the technique list, exposes chosen rows for editing and turns the result into a new list.
 * The constructor loads the order to be edited and picks the rows on show. finish then sorts and
 * renumbers the rows, which makes the indices in shown_ stale, so it uses up the edit.
 */
#include "teaching/list_editing.h"

#include <algorithm>
#include <limits>

namespace qelvani {

ListEdit::ListEdit(const TechniqueList& list, Scope scope) : scope_(scope), rows_(list.rows()) {
  const bool whole = scope == Scope::kWholeList;
  for (int index = 0; TechniqueRow & row : rows_) {
    row.order = whole ? row.baseOrder : row.savedOrder;
    if (row.order < TechniqueRow::kParked && (whole || row.switchedOn > 0)) shown_.push_back(index);
    ++index;
  }
  if (whole) std::ranges::stable_sort(shown_, {}, [&](int index) { return rows_[index].order; });
}

TechniqueList ListEdit::finish() && {
  // The walk skips the first three numbers, so the built-in steps must keep them.
  for (TechniqueRow& row : rows_) {
    if (!row.isBuiltIn()) continue;
    row.switchedOn = 1;
    row.order = std::numeric_limits<int>::min();
  }
  // The base order is settled while switched-off rows still have their typed place; parking them
  // first would lose it.
  if (scope_ == Scope::kWholeList) {
    sortAndNumber(&TechniqueRow::baseOrder);
    for (TechniqueRow& row : rows_) row.baseOrder = row.order;
  }
  for (TechniqueRow& row : rows_) {
    if (row.switchedOn == 0) row.order = TechniqueRow::kParked;
  }
  sortAndNumber(&TechniqueRow::order);
  for (TechniqueRow& row : rows_) row.savedOrder = row.order;
  return TechniqueList(std::move(rows_));
}

// With three built-in rows, typed orders 10, 200 and 7 become 5, 200 and 4.
void ListEdit::sortAndNumber(int TechniqueRow::*mustBeUnparked) {
  std::ranges::stable_sort(rows_, {}, &TechniqueRow::order);
  for (int position = 1; TechniqueRow & row : rows_) {
    if (row.isBuiltIn() || row.*mustBeUnparked < TechniqueRow::kParked) row.order = position;
    ++position;
  }
}

}  // namespace qelvani
