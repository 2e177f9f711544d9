// An almost locked set is n cells of one house with at most n + 1 candidates between them. It can
// do without one of those digits but not without two: if it loses one, it must take every other.

#pragma once

#include <vector>

#include "board/board.h"

namespace qelvani::als {

// One digit of a set, with all its places in the set.
struct Exit {
  Exit(Digit exitDigit, CellSet places)
      : cells(places), seers(commonPeers(places)), houses(sharedHouses(places)), digit(exitDigit) {}

  CellSet cells;
  CellSet seers;    // The cells that see all of them.
  HouseSet houses;  // The houses that hold all of them.
  Digit digit;

  bool isSingle() const { return cells.size() == 1; }
  bool operator==(const Exit& other) const { return digit == other.digit && cells == other.cells; }
};

using SetCells = InlineVector<Cell, 6>;

// A set with two of its exits, at least one of which is true. A set is listed once for each pair of
// exits that may be used. A bivalue cell is a set of its own, and counts as lying in its row.
struct Als {
  Exit first;
  Exit second;
  CellSet cells;
  SetCells ordered;  // As the set was put together, which is how a cause lists it.
  House house;

  int size() const { return ordered.size(); }
  bool isBivalueCell() const { return size() == 1; }
  // Its candidates other than the exits.
  DigitSet innerDigits(const Board& board) const {
    return board.candidatesIn(cells) - first.digit - second.digit;
  }
};

// The sets of the given houses: those of boxes, then of rows, then of columns. They come from a
// fixed catalogue of shapes, not from trying every subset of a house.
std::vector<Als> listSets(const Board& board, HouseSet houses = kHouses);

}  // namespace qelvani::als
