/*
 * Turns each set into two passages, one in each direction, and files them in pages by digit, house
 * and cell. Passages point into sets_, so that vector must not change after the constructor.
 */
#include "techniques/als/als_table.h"

#include <algorithm>

namespace qelvani::als {

void ExitIndex::add(Slot slot, const Exit& exit) {
  byDigit_[exit.digit] |= slot;
  for (House house : exit.houses) byHouse_[house] |= slot;
}

AlsTable::AlsTable(const Board& board) : sets_(listSets(board)) {
  passages_.reserve(2 * sets_.size());
  pages_.reserve(2 * sets_.size() / Slot::kCount + 1);
  for (HouseKind kind : kHouseKinds) {
    // equal_range relies on listSets returning the sets grouped by kind, in the order that kinds
    // compare.
    const auto ofKind =
        std::ranges::equal_range(sets_, kind, {}, [](const Als& set) { return set.house.kind(); });
    for (const Als& set : ofKind) add(Passage::forwards(set));
    for (const Als& set : ofKind) add(Passage::backwards(set));
  }
}

void AlsTable::add(const Passage& passage) {
  const Slot slot{static_cast<int>(passages_.size() % Slot::kCount)};
  // Passage 127 opens page 1 at slot 0, and passage() reverses this sum to find it again.
  if (slot.index() == 0) pages_.push_back({.number = pages_.size()});
  passages_.push_back(passage);
  Page& page = pages_.back();
  page.in.add(slot, *passage.in);
  page.out.add(slot, *passage.out);
  for (Cell cell : passage.set->ordered) page.covering[cell] |= slot;
}

}  // namespace qelvani::als
