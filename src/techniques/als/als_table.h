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

// A board has some hundreds of passages, and no fixed limit. They are kept in pages, so that those
// of one page can be chosen by set algebra.
struct Slot {
  static constexpr int kCount = 127;

  static constexpr Slot fromIndex(int index) { return {index}; }
  constexpr int index() const { return position; }

  int position;
};
using Slots = SmallSet<Slot>;

// The passages of a page, looked up by their ways in or by their ways out.
class ExitIndex {
 public:
  void add(Slot slot, const Exit& exit);

  Slots with(Digit digit) const { return byDigit_[digit]; }
  // Those whose exit the digit would rob if it stood in one of the houses.
  Slots with(Digit digit, HouseSet houses) const {
    Slots inside;
    for (House house : houses) inside |= byHouse_[house];
    return inside & byDigit_[digit];
  }
  Slots sharingHouseWith(Cell cell) const {
    return byHouse_[boxOf(cell)] | byHouse_[rowOf(cell)] | byHouse_[columnOf(cell)];
  }
  // Those whose exit is just this cell.
  Slots at(Cell cell) const { return byHouse_[rowOf(cell)] & byHouse_[columnOf(cell)]; }

 private:
  PerDigit<Slots> byDigit_;
  PerHouse<Slots> byHouse_;
};

struct Page {
  // The passages whose set has one of the cells.
  Slots overlapping(CellSet cells) const {
    Slots slots;
    for (Cell cell : cells) slots |= covering[cell];
    return slots;
  }

  std::size_t number = 0;
  ExitIndex in;
  ExitIndex out;
  PerCell<Slots> covering;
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
  std::span<const Page> pages() const { return pages_; }
  const Passage& passage(const Page& page, Slot slot) const {
    return passages_[page.number * Slot::kCount + slot.index()];
  }

  // Offers the passages that `choose(page)` names, in order, until `accept(passage)` holds.
  template <typename Choose, typename Accept>
  bool offer(Choose choose, Accept accept) const {
    for (const Page& page : pages_) {
      for (Slot slot : choose(page)) {
        if (accept(passage(page, slot))) return true;
      }
    }
    return false;
  }

 private:
  void add(const Passage& passage);

  std::vector<Als> sets_;
  std::vector<Passage> passages_;
  std::vector<Page> pages_;
};

}  // namespace qelvani::als
