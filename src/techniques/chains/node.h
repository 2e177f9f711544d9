#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "board/house.h"

namespace qelvani::chains {

// The houses through which a chain may leave a node: its continuation code.
enum class Reach : std::uint8_t {
  kBox,          // A group of a line's link.
  kRow,          // A group on one row of a box, or a cell whose partner takes up its other houses.
  kColumn,       // Likewise on a column.
  kBoxOrRow,     // A group on one row of a box, at the end of a pattern.
  kBoxOrColumn,  // Likewise on a column.
  kRowOrColumn,  // A cell of a bent link.
  kAll,          // A single cell.
};

constexpr Reach reachThrough(HouseKind kind) {
  return kind == HouseKind::kBox ? Reach::kBox
                                 : (kind == HouseKind::kRow ? Reach::kRow : Reach::kColumn);
}

constexpr Reach boxOr(HouseKind lineKind) {
  return lineKind == HouseKind::kRow ? Reach::kBoxOrRow : Reach::kBoxOrColumn;
}

constexpr bool allows(Reach reach, HouseKind kind) {
  switch (reach) {
    case Reach::kBoxOrRow:
      return kind != HouseKind::kColumn;
    case Reach::kBoxOrColumn:
      return kind != HouseKind::kRow;
    case Reach::kRowOrColumn:
      return kind != HouseKind::kBox;
    default:
      return reach == Reach::kAll || reach == reachThrough(kind);
  }
}

namespace geometry {

inline constexpr auto kSight = [] {
  std::array<PerCell<CellSet>, static_cast<int>(Reach::kAll) + 1> sight;
  for (std::size_t reach = 0; reach < sight.size(); ++reach) {
    for (Cell cell : kCells) {
      for (House house : housesOf(cell)) {
        if (allows(static_cast<Reach>(reach), house.kind())) sight[reach][cell] |= house.cells();
      }
    }
  }
  return sight;
}();

}  // namespace geometry

// The cells of those houses of `cell` that the reach allows. Unlike peers(), the cell is included.
constexpr CellSet sightOf(Cell cell, Reach reach) {
  return geometry::kSight[static_cast<int>(reach)][cell];
}

using NodeCells = InlineVector<Cell, 3>;

// One side of a strong link: a single cell, or a group of two or three cells of one segment, of
// which some cell holds the digit. A chain is drawn through the cells in their order.
struct Node {
  NodeCells cells;
  Reach reach = Reach::kAll;

  constexpr Cell first() const { return cells.front(); }
  constexpr Cell last() const { return cells.back(); }
  constexpr bool isGroup() const { return cells.size() > 1; }
  constexpr CellSet cellSet() const { return setOf(cells); }
  // Where the digit cannot stand, outside the node, once the node holds it.
  constexpr CellSet sight() const { return sightOf(last(), reach); }
  constexpr Node reversed() const {
    Node node = *this;
    std::swap(node.cells.front(), node.cells.back());
    return node;
  }

  constexpr bool operator==(const Node&) const = default;
};

// A strong link as one of its places sees it: if the near node does not hold the digit, the far
// node does.
struct StrongLink {
  Node near;
  Node far;

  constexpr bool operator==(const StrongLink&) const = default;
};

}  // namespace qelvani::chains
