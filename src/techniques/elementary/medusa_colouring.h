#pragma once

#include "techniques/elementary/conjugate_graph.h"

namespace qelvani::elementary {

// A coloured candidate of some cell.
struct Tint {
  Digit digit;
  Colour colour = Colour::kFirst;
};

// A cell's coloured candidates, in the order in which they were reached.
using Tints = InlineVector<Tint, 2>;

// One digit's cluster, carried on to other digits through bivalue cells and strong links.
class MedusaColouring {
 public:
  MedusaColouring(const Board& board, Digit digit, const Cluster& cluster);

  CellSet cells() const { return coloured_; }
  CellSet cellsWithTwo() const { return full_; }
  const Tints& tints(Cell cell) const { return tints_[cell]; }
  // The cells where the digit has a colour.
  CellSet cells(Digit digit) const { return byDigit_[digit]; }

 private:
  void add(Cell cell, Tint tint);
  bool spread(Cell cell, Tint tint);

  const Board& board_;
  PerCell<Tints> tints_;
  PerDigit<CellSet> byDigit_;
  CellSet coloured_;
  CellSet full_;
};

}  // namespace qelvani::elementary
