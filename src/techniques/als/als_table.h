#pragma once

#include <span>
#include <vector>

#include "techniques/als/almost_locked_set.h"

namespace qelvani::als {

// A set as a step of a chain: if `in` is false, `out` is true.
struct Passage {
  const Als* set = nullptr;
  const Exit* in = nullptr;
  const Exit* out = nullptr;

  static Passage forwards(const Als& set) { return {&set, &set.first, &set.second}; }
  static Passage backwards(const Als& set) { return {&set, &set.second, &set.first}; }
  bool isForwards() const { return in == &set->first; }
};

// The sets of a board, with both ways through each of them. Passages always come in one order:
// boxes, rows, columns, and for each kind all sets forwards before all sets backwards.
//
// What the table says stays true while a search strikes candidates, so it serves a whole run.
class AlsTable {
 public:
  explicit AlsTable(const Board& board);
  AlsTable(const AlsTable&) = delete;
  AlsTable& operator=(const AlsTable&) = delete;

  std::span<const Als> sets() const { return sets_; }
  std::span<const Passage> passages() const { return passages_; }
  std::span<const Passage> enteredBy(Digit digit) const { return enteredBy_[digit]; }
  std::span<const Passage> leftBy(Digit digit) const { return leftBy_[digit]; }

 private:
  void add(const Passage& passage);

  std::vector<Als> sets_;
  std::vector<Passage> passages_;
  PerDigit<std::vector<Passage>> enteredBy_;
  PerDigit<std::vector<Passage>> leftBy_;
};

}  // namespace qelvani::als
