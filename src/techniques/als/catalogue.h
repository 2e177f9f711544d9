#pragma once

#include <span>
#include <vector>

#include "techniques/als/almost_locked_set.h"

namespace qelvani::als {

// Takes down the sets that the catalogue finds, house by house, and chooses their pairs of exits.
class SetWriter {
 public:
  explicit SetWriter(const Board& board);

  // A box must come after the lines that cross it.
  void begin(House house);

  void addBivalueCell(Cell cell);
  // Pairs each digit that has one place in the set with the set's other digits.
  void addBySinglePlaces(const SetCells& set);
  // The same for the digits with two places, in a set where none has just one.
  void addByDoublePlaces(const SetCells& set);
  // Pairs one digit with all the others.
  void addByExit(const SetCells& set, Digit second);
  // Adds this very pair, even if it is known or lies in one cell.
  void addPair(const SetCells& set, Digit first, Digit second);

  std::vector<Als> sets() && { return std::move(sets_); }

 private:
  struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  DigitSet digitsWithPlaces(int count, CellSet cells) const;
  void addPairs(const SetCells& set, DigitSet firsts, Digit second);
  void append(const SetCells& set, const Exit& first, const Exit& second);
  bool isKnown(const SetCells& set, const Exit& first, const Exit& second) const;
  std::span<const Als> setsOf(House house) const;

  const Board& board_;
  House house_;
  std::vector<Als> sets_;
  PerHouse<Range> ranges_;
  PerHouse<PerDigit<DigitSet>> firstsWith_;  // The first digits paired with each second one.
};

// The two halves of the catalogue.
void addHiddenSets(const Board& board, House house, SetWriter& writer);
void addNakedSets(const Board& board, House house, SetWriter& writer);

}  // namespace qelvani::als
