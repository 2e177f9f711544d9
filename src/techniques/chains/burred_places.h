#pragma once

#include "techniques/chains/closure.h"
#include "techniques/chains/pattern_parts.h"

namespace qelvani::chains {

// The root of every burred hidden subset: a digit with three places in a line, two in one box.
//
//   x x . | . . . | . x .     Unless the burr takes x, the pair holds it, and with a second digit
//   pair            burr      that is confined to the pair the two are a hidden subset.
struct BurredPlaces {
  House line;
  Digit digit;
  Cell outer;  // The cell of the pair that is farther from the burr.
  Cell middle;
  Cell burr;

  CellSet pair() const { return {outer, middle}; }
  CellList cells() const { return {outer, middle, burr}; }
  ChainEnd atBurr() const { return {burr, digit}; }

  void showPlaces(Recorder& found) const {
    found.mark(pair(), CellCode::kSecondSet);
    found.highlightCandidates(pair() | burr, digit);
  }
  void linkPlaces(Recorder& found) const { linkInOrder(cells(), digit, found); }
};

template <typename Visit>
void forEachBurredPlaces(const Board& board, Visit visit) {
  forEachDigitInLines(board, 3, [&](House line, Digit digit, CellSet places) {
    const Cell middle = places.nth(1);
    const CellSet pair = places & boxCells(middle);
    if (pair.size() != 2) return;
    visit(BurredPlaces{line, digit, (pair - middle).first(), middle, (places - pair).first()});
  });
}

}  // namespace qelvani::chains
