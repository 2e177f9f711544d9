#pragma once

#include <functional>

#include "board/orientation.h"
#include "techniques/chains/chain.h"

// Four empty cells in two rows, two columns and two boxes cannot all come down to the same two
// digits: these could then be exchanged, and the puzzle would have two solutions. Where just two
// things prevent that, one of them is true, which is a strong link to start a chain from.
//
//   floor   P . Q     P and Q share a box and a line, and so do the roof cells. R is on the cross
//           -----     line of Q.
//   roof    S . R
namespace qelvani::chains {

struct Rectangle {
  Orientation orientation;  // The floor lies on one of its lines.
  Cell p;
  Cell q;
  Cell r;
  Cell s;

  CellSet floor() const { return {p, q}; }
  CellSet roof() const { return {r, s}; }
  CellList corners() const { return {p, q, r, s}; }
  House roofLine() const { return orientation.line(r); }
  std::array<House, 2> roofHouses() const { return {boxOf(r), roofLine()}; }
};

// The rectangle with these three corners.
inline Rectangle rectangleAt(Orientation orientation, Cell p, Cell q, Cell r) {
  return {orientation, p, q, r, orientation.corner(r, p)};
}

struct AlmostRectangle : ChainStart {
  // The places that a digit has left if it stays out of the roof.
  struct Escape {
    Digit digit;
    NodeCells node;
  };
  using Escapes = InlineVector<Escape, 2>;

  AlmostRectangle(NamesView variant, const Rectangle& corners, const ChainEnd& growing,
                  const ChainEnd& other, const Escapes& outside = {});

  void show(const Chain& chain, Recorder& found) const override;

  Rectangle rectangle;
  Escapes escapes;
};

using AlmostRectangleVisitor = std::function<void(const AlmostRectangle&)>;

// Every start of the board: first those on a trivalue floor, then those on a bivalue one.
void forEachAlmostRectangle(const Board& board, const AlmostRectangleVisitor& visit);

// The loops and the locked chains of the rectangles on a bivalue floor, each as the board is by
// then.
void forEachAlmostRectangleLoop(const Board& board, const AlmostRectangleVisitor& visitLoop,
                                const AlmostRectangleVisitor& visitLocked);

}  // namespace qelvani::chains
