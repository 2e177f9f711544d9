#pragma once

#include <array>

#include "board/board.h"
#include "techniques/chains/layout.h"

namespace qelvani::chains {

// The strong links of a board, with a snapshot of that board. A table does not follow later
// strikes, which is sound because a strong link stays true. It holds no marks of any search, so a
// search may replace its table midway.
//
// Searches read it through one of two views, StaticLinks and DynamicLinks.
class LinkTable {
 public:
  // The board that the table was built from.
  const Board& board() const { return board_; }
  // The cells at which a link of the digit, in their house of this kind, can be entered.
  CellSet linked(HouseKind kind, Digit digit) const { return linked_[index(kind)][digit]; }
  // The digits whose link in the cell's house of this kind leaves from the cell alone: the cell is
  // a node by itself, or an arm of a bent link. A chain can switch to these digits in the cell.
  DigitSet switchDigits(Cell cell, HouseKind kind) const { return switches_[index(kind)][cell]; }
  // The layout of the link through a linked cell.
  const Layout& layout(Cell cell, HouseKind kind, Digit digit) const {
    assert(linked(kind, digit).contains(cell));
    return layouts_[houseOf(kind, cell)][digit];
  }

 protected:
  enum class Corners { kLinked, kUnlinked };

  LinkTable(const Board& board, int maxPlaces, Corners corners);

  static constexpr int index(HouseKind kind) { return static_cast<int>(kind); }

 private:
  Board board_;
  std::array<PerDigit<CellSet>, 3> linked_;
  std::array<PerCell<DigitSet>, 3> switches_;
  PerHouse<PerDigit<Layout>> layouts_;
};

// The view of the chains that are grown by extension steps and closed by the closure engine.
class StaticLinks : public LinkTable {
 public:
  // Links between cells and groups.
  static StaticLinks grouped(const Board& board) { return {board, 4}; }
  // Conjugate pairs only.
  static StaticLinks plain(const Board& board) { return {board, 2}; }

  // The link from a linked cell that lies on no bent link. Both nodes run in board order if the
  // cell is on the link's first side, and backwards otherwise.
  const StrongLink& from(Cell cell, HouseKind kind, Digit digit) const {
    assert(!layout(cell, kind, digit).isBent());
    return from_[index(kind)][digit][cell];
  }
  // The bent link through a cell, entered there along a row or a column. The near node is what lies
  // on that line.
  StrongLink bentFrom(Cell cell, HouseKind lineKind, Digit digit) const;

 private:
  StaticLinks(const Board& board, int maxPlaces);

  // Worked out in advance, since a search asks for each link many times.
  std::array<PerDigit<PerCell<StrongLink>>, 3> from_;
};

// The view of the dynamic chains and forcing loops. A bent link cannot be entered at its corner.
class DynamicLinks : public LinkTable {
 public:
  explicit DynamicLinks(const Board& board) : LinkTable(board, 4, Corners::kUnlinked) {}

  // The link from a linked cell, with both nodes in board order, except that:
  //  - of three places in a box, a near pair begins with the cell;
  //  - from an arm of a bent link, the near node is the arm and then the corner, and the far node
  //    the corner and then the other arm. Only then is near.last() == far.first().
  StrongLink from(Cell cell, HouseKind kind, Digit digit) const;
};

}  // namespace qelvani::chains
