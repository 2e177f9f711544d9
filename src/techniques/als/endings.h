#pragma once

#include <vector>

#include "techniques/als/als_table.h"

namespace qelvani::als {

// The cells that a chain from this first set could strike: those that see its way in.
inline CellSet targetsOf(const Board& board, const Passage& first) {
  return (board.places(first.in->digit) & first.in->seers) - first.set->cells;
}

// The passages that could end a chain from one first set with something to strike. Few can, so
// every search works these out first, and then follows only what leads to them.
class Endings {
 public:
  Endings(const Board& board, const AlsTable& table)
      : board_(board), table_(table), pages_(table.pages().size()) {}

  // Collects those of another first set, and tells whether it has any.
  bool collectFor(const Passage& first);

  // The passages that keep clear of the first set.
  Slots apart(const Page& page) const { return pages_[page.number].apart; }
  // Those of them that are endings.
  Slots last(const Page& page) const { return pages_[page.number].last; }
  // Those of them whose way out robs an ending.
  Slots lastButOne(const Page& page) const { return pages_[page.number].lastButOne; }
  // The houses in which the digit would rob an ending of its way in.
  HouseSet entrances(Digit digit) const { return entrances_[digit]; }

 private:
  struct Choices {
    Slots apart;
    Slots last;
    Slots lastButOne;
  };

  // All that the endings depend on.
  struct Question {
    CellSet setCells;
    CellSet targets;
    Digit digit;

    bool operator==(const Question&) const = default;
  };

  void collectLast();
  void collectLastButOne();

  const Board& board_;
  const AlsTable& table_;
  Question question_;
  std::vector<Choices> pages_;
  PerDigit<HouseSet> entrances_;
  DigitSet entering_;  // The digits that have an entrance.
};

}  // namespace qelvani::als
