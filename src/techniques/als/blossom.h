// Death blossoms. Whichever candidate a stem cell takes, the petal that loses this digit comes to
// the same conclusion. Three fixed layouts are known, each built around an anchor: a cell of three
// candidates with a partner next to it, in the same box and on the same line.

#pragma once

#include "board/orientation.h"
#include "board/recorder.h"
#include "board/sieve.h"

namespace qelvani::als {

struct Blossom {
  // The cells where a digit of the stem takes effect.
  struct Petal {
    CellSet cells;
    Digit digit;
  };

  NamesView names;
  CellList cells;  // The whole pattern, from the anchor on.
  Cell stem;
  InlineVector<Petal, 5> petals;
  DigitSet digits;  // What every petal rules out,
  CellSet targets;  // and where.
};

// An anchor and its partner, and the board as seen along their line.
class Anchor {
 public:
  Anchor(const Board& board, Cell cell, Cell partner)
      : board_(board),
        cell_(cell),
        partner_(partner),
        along_(Orientation::along(*sharedLine({cell, partner}))) {}

  // The cells that could be the partner of `cell`.
  static Sieve partners(const Board& board, Cell cell) {
    return {board, peers(cell) & boxCells(cell) & cellsOf({rowOf(cell), columnOf(cell)})};
  }

  Cell cell() const { return cell_; }
  Cell partner() const { return partner_; }
  DigitSet digits() const { return digitsOf(cell_); }
  DigitSet digitsOf(Cell cell) const { return board_.candidates(cell); }

  CellSet segment() const { return along_.segment(cell_); }
  // The third cell of the segment.
  Cell neighbour() const { return (segment() - cell_ - partner_).first(); }
  CellSet box(Cell cell) const { return boxCells(cell); }
  CellSet line(Cell cell) const { return along_.lineCells(cell); }
  CellSet crossLine(Cell cell) const { return along_.crossCells(cell); }
  Sieve among(CellSet cells) const { return {board_, cells}; }

 private:
  const Board& board_;
  Cell cell_;
  Cell partner_;
  Orientation along_;
};

// The first complete pattern of each layout, whether or not it strikes anything.
std::optional<Blossom> threePetalBlossom(const Anchor& anchor);
std::optional<Blossom> fourPetalBlossom(const Anchor& anchor);
std::optional<Blossom> fivePetalBlossom(const Anchor& anchor);

}  // namespace qelvani::als
