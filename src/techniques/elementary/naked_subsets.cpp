// Naked pairs, triples and quads. If k cells of a house have only k digits between them, those
// digits fill those cells and can stand nowhere else in the house.
//
// A subset is grown from a seed cell by taking the first cell that fits, and no choice is ever
// revisited. Some subsets are missed that way; they are left to the techniques further down.

#include "techniques/elementary/elementary.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kNames{"显性数对摒除法 (p37)", "英文名：Naked Subset"};

class GrowingSubset {
 public:
  GrowingSubset(const Board& board, CellSet emptyCells, Cell seed)
      : board_(board),
        outside_(emptyCells - seed),
        cells_(seed),
        digits_(board.candidates(seed)),
        digitsInOrder_(digits_),
        largestSize_(emptyCells.size() - 2) {}

  // Tells whether the subset came to have as many cells as digits.
  bool grow() {
    if (digits_.size() > largestSize_) return false;
    switch (digits_.size()) {
      case 2:
        return growFromBivalue();
      case 3:
        return growFromTrivalue();
      case 4:
        return growFromFourCandidates();
      default:
        return false;
    }
  }

  // A digit that only one member holds hides a smaller subset, which is taught in its own right.
  bool hasLoneDigit() const {
    return digits_
        .firstWhere([&](Digit digit) { return (board_.places(digit) & cells_).size() < 2; })
        .has_value();
  }

  void strike(Recorder& found) const {
    for (Digit digit : digitsInOrder_) found.strike(digit, outside_, cells_);
  }

 private:
  // The members form a ring: each shares one digit with the next.
  bool growFromBivalue() {
    if (takeWithin(2)) return true;
    const Digit low = digits_.first();
    const Digit high = digits_.last();
    if (!widenThrough(low)) return false;
    const Digit third = digitsInOrder_.back();
    if (takeExactly({high, third})) return true;
    return widenThrough(high) && takeExactly({third, digitsInOrder_.back()});
  }

  bool growFromTrivalue() {
    if (takeWithin(3)) {
      if (takeWithin(3) || takeWithin(2)) return true;
      if (!widen(3)) return false;
      const Digit fourth = digitsInOrder_.back();
      return take(3, [&](DigitSet held) { return held.contains(fourth) && held.within(digits_); });
    }
    if (takeWithin(2)) return takeWithin(2);
    if (!widen(3)) return widen(2) && takeWithin(2) && takeWithin(2);
    if (takeWithin(3)) return takeWithin(3) || takeWithin(2);
    return takeWithin(2) && takeWithin(2);
  }

  // No member has more candidates than the one before it.
  bool growFromFourCandidates() {
    for (int count = 4; count >= 2; --count) {
      while (takeWithin(count)) {
        if (cells_.size() == 4) return true;
      }
    }
    return false;
  }

  bool takeWithin(int count) {
    return take(count, [&](DigitSet held) { return held.within(digits_); });
  }
  bool takeExactly(DigitSet pair) {
    return take(2, [&](DigitSet held) { return held == pair; });
  }
  // Takes a cell that brings in exactly one new digit.
  bool widen(int count) {
    return canWiden() && take(count, [&](DigitSet held) { return (held - digits_).size() == 1; });
  }
  bool widenThrough(Digit shared) {
    return canWiden() && take(2, [&](DigitSet held) { return (held & digits_) == shared; });
  }
  bool canWiden() const { return digits_.size() < largestSize_; }

  // Takes the first cell with `count` candidates that fit.
  template <typename Fits>
  bool take(int count, Fits fits) {
    for (Cell cell : board_.cellsWithCount(count) & outside_) {
      const DigitSet held = board_.candidates(cell);
      if (!fits(held)) continue;
      cells_ |= cell;
      outside_ -= cell;
      digitsInOrder_.append(held - digits_);
      digits_ |= held;
      return true;
    }
    return false;
  }

  const Board& board_;
  CellSet outside_;
  CellSet cells_;
  DigitSet digits_;
  DigitList digitsInOrder_;
  int largestSize_;  // A subset that leaves one cell of its house over is a hidden single.
};

}  // namespace

void findNakedSubsets(const Board& board, Recorder& found) {
  found.limitParts(9);
  for (House house : kHouses) {
    const CellSet emptyCells = board.emptyCells(house);
    if (emptyCells.size() < 4) continue;
    for (Cell seed : emptyCells) {
      GrowingSubset subset(board, emptyCells, seed);
      if (!subset.grow() || subset.hasLoneDigit()) continue;
      subset.strike(found);
      if (found.commit(kNames) && found.full()) return;
    }
  }
}

}  // namespace qelvani::elementary
