#pragma once

#include <array>
#include <optional>

#include "board/cell.h"
#include "board/grid.h"
#include "board/house.h"

namespace qelvani {

// Values and candidates: all that a technique may know. A small value, cheap to copy for a trial.
// A filled cell has no candidates. A board may be contradictory; nothing here checks.
class Board {
 public:
  // 81 empty cells with every candidate.
  Board();
  // The givens, each already struck from its peers.
  explicit Board(const Grid& givens);

  const Grid& values() const { return values_; }
  std::optional<Digit> value(Cell cell) const { return values_[cell]; }
  bool isEmpty(Cell cell) const { return !values_[cell]; }
  CellSet emptyCells() const { return empty_; }
  CellSet emptyCells(House house) const { return empty_ & house.cells(); }
  CellSet filledCells() const { return ~empty_; }
  CellSet filledCells(House house) const { return house.cells() - empty_; }
  CellSet givens() const { return givens_; }
  // The cells whose value is the digit.
  CellSet placements(Digit digit) const { return placements_[digit]; }
  DigitSet valuesIn(CellSet cells) const {
    return kDigits.where([&](Digit digit) { return placements_[digit].intersects(cells); });
  }

  DigitSet candidates(Cell cell) const { return candidates_[cell]; }
  bool has(Cell cell, Digit digit) const { return candidates_[cell].contains(digit); }
  bool hasAll(Cell cell, DigitSet digits) const { return candidates_[cell].contains(digits); }
  int candidateCount(Cell cell) const { return candidates_[cell].size(); }
  // The cell's candidate that is none of `known`.
  Digit otherDigit(Cell cell, DigitSet known) const { return (candidates_[cell] - known).first(); }
  // Every digit that is a candidate in at least one of the cells.
  DigitSet candidatesIn(CellSet cells) const {
    DigitSet digits;
    for (Cell cell : cells) digits |= candidates_[cell];
    return digits;
  }
  DigitSet commonCandidates(CellSet cells) const {
    DigitSet digits = kDigits;
    for (Cell cell : cells) digits &= candidates_[cell];
    return digits;
  }

  // The cells where the digit is a candidate.
  CellSet places(Digit digit) const { return places_[digit]; }
  CellSet places(Digit digit, House house) const { return places_[digit] & house.cells(); }
  // The other end of a strong link: the digit's only place in the house besides `place`.
  std::optional<Cell> conjugate(Digit digit, House house, Cell place) const {
    const CellSet others = places(digit, house) - place;
    return others.size() == 1 ? std::optional(others.first()) : std::nullopt;
  }
  // The cells that have one of two digits, but not both.
  CellSet cellsWithOneOf(DigitSet pair) const {
    return places_[pair.first()] ^ places_[pair.last()];
  }
  CellSet cellsWithAny(DigitSet digits) const {
    CellSet cells;
    for (Digit digit : digits) cells |= places_[digit];
    return cells;
  }
  CellSet cellsWithAll(DigitSet digits) const {
    CellSet cells = empty_;
    for (Digit digit : digits) cells &= places_[digit];
    return cells;
  }
  // The empty cells that have no candidate outside `digits`.
  CellSet cellsWithin(DigitSet digits) const { return empty_ - cellsWithAny(~digits); }
  CellSet cellsWithExactly(DigitSet digits) const {
    return cellsWithAll(digits) & cellsWithCount(digits.size());
  }
  // The empty cells with this many candidates, 0 to 9.
  CellSet cellsWithCount(int count) const { return byCount_[count]; }
  CellSet bivalueCells() const { return byCount_[2]; }
  CellSet trivalueCells() const { return byCount_[3]; }
  CellSet deadCells() const { return byCount_[0]; }

  // Takes the digit from those of the cells that have it, and returns them.
  CellSet strike(Digit digit, CellSet cells);
  // Writes a value, over any earlier one, and leaves the peers as they are.
  void fill(Cell cell, Digit digit);
  // Strikes a filled cell's value from its peers, and returns those that lost it.
  CellSet propagate(Cell cell) { return strike(*values_[cell], peers(cell)); }
  // Fills and propagates.
  CellSet place(Cell cell, Digit digit) {
    fill(cell, digit);
    return propagate(cell);
  }
  // Gives back every candidate that no value excludes.
  void resetCandidates();

  bool operator==(const Board&) const = default;

 private:
  PerDigit<CellSet> places_;
  PerDigit<CellSet> placements_;
  std::array<CellSet, Digit::kCount + 1> byCount_{};
  CellSet empty_ = kCells;
  CellSet givens_;
  PerCell<DigitSet> candidates_;
  Grid values_;
};

}  // namespace qelvani
