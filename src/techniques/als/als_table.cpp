#include "techniques/als/als_table.h"

#include <algorithm>

namespace qelvani::als {

AlsTable::AlsTable(const Board& board) : sets_(listSets(board)) {
  PerDigit<std::size_t> exitCounts;
  for (const Als& set : sets_) {
    ++exitCounts[set.first.digit];
    ++exitCounts[set.second.digit];
  }
  for (Digit digit : kDigits) {
    enteredBy_[digit].reserve(exitCounts[digit]);
    leftBy_[digit].reserve(exitCounts[digit]);
  }
  passages_.reserve(2 * sets_.size());

  for (HouseKind kind : kHouseKinds) {
    const auto ofKind =
        std::ranges::equal_range(sets_, kind, {}, [](const Als& set) { return set.house.kind(); });
    for (const Als& set : ofKind) add(Passage::forwards(set));
    for (const Als& set : ofKind) add(Passage::backwards(set));
  }
}

void AlsTable::add(const Passage& passage) {
  passages_.push_back(passage);
  enteredBy_[passage.in->digit].push_back(passage);
  leftBy_[passage.out->digit].push_back(passage);
}

}  // namespace qelvani::als
