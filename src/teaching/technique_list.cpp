/*
 * Builds the order in which techniques are tried and keeps track of which ones the puzzle has
 * used. The constructor fixes the walk from the order numbers as they are then, and the walk
 * refers to rows by index. recordFind marks a row, and the queries read those marks until
 * startPuzzle or clearUsedMarks removes them.
 */
#include "teaching/technique_list.h"

#include <algorithm>

#include "techniques/registry.h"

namespace qelvani {

std::optional<Arguments> TechniqueRow::arguments() const {
  if (firstArgument < 0 || secondArgument < 0) return std::nullopt;
  // A lone second number moves to the front: 0 and 3 give 3 and 0.
  if (firstArgument == 0) return Arguments{secondArgument, 0};
  return Arguments{firstArgument, secondArgument};
}

TechniqueList::TechniqueList(std::vector<TechniqueRow> rows) : rows_(std::move(rows)) {
  while (true) {
    // Each stop raises firstMissingOrder by one, so orders 4, 5 and 7 give two stops and the walk
    // ends at 6.
    const auto row = std::ranges::find(rows_, firstMissingOrder(), &TechniqueRow::order);
    if (row == rows_.end()) break;
    walk_.push_back({static_cast<int>(row - rows_.begin()), findModule(row->module)});
  }
}

int TechniqueList::unparkedCount() const {
  return std::ranges::count_if(
      rows_, [](const TechniqueRow& row) { return row.order < TechniqueRow::kParked; });
}

void TechniqueList::recordFind(int row) {
  constexpr int kCountWrapsAt = 99999;
  // Clearing every rest first lets a resting row run again once another row has found something.
  for (TechniqueRow& each : rows_) each.resting = 0;
  TechniqueRow& fired = rows_[row];
  fired.usedMark = TechniqueRow::kUsedMark;
  fired.findCount = fired.findCount >= kCountWrapsAt - 1 ? 1 : fired.findCount + 1;
  fired.resting = fired.restsAfterFind == 1 ? 1 : 0;
}

void TechniqueList::clearUsedMarks() {
  for (TechniqueRow& row : rows_) row.usedMark.clear();
}

void TechniqueList::startPuzzle() {
  clearUsedMarks();
  for (TechniqueRow& row : rows_) row.resting = 0;
}

int TechniqueList::usedCount() const { return std::ranges::count_if(rows_, &TechniqueRow::isUsed); }

bool TechniqueList::hasUsed(std::string_view module) const {
  return std::ranges::any_of(
      rows_, [&](const TechniqueRow& row) { return row.isUsed() && row.module == module; });
}

const TechniqueRow* TechniqueList::lastUsed() const {
  const auto row = std::find_if(rows_.rbegin(), rows_.rend(), std::mem_fn(&TechniqueRow::isUsed));
  return row == rows_.rend() ? nullptr : &*row;
}

bool TechniqueList::isHighestUsed(const TechniqueRow& row) const {
  return std::ranges::none_of(
      rows_, [&](const TechniqueRow& other) { return other.isUsed() && other.order > row.order; });
}

}  // namespace qelvani
