#pragma once

#include <array>
#include <cassert>
#include <compare>
#include <cstdint>
#include <optional>

#include "board/cell.h"

namespace qelvani {

enum class HouseKind : std::uint8_t { kBox, kRow, kColumn };

inline constexpr std::array kHouseKinds = {HouseKind::kBox, HouseKind::kRow, HouseKind::kColumn};

// A box, a row or a column. Houses compare in that order, then by number.
class House {
 public:
  static constexpr int kCount = 27;

  constexpr House() = default;
  constexpr House(HouseKind kind, int number)
      : index_(static_cast<std::uint8_t>(static_cast<int>(kind) * 9 + number - 1)) {
    assert(1 <= number && number <= 9);
  }
  static constexpr House fromIndex(int index) {
    assert(0 <= index && index < kCount);
    House house;
    house.index_ = static_cast<std::uint8_t>(index);
    return house;
  }
  static constexpr House box(int number) { return {HouseKind::kBox, number}; }
  static constexpr House row(int number) { return {HouseKind::kRow, number}; }
  static constexpr House column(int number) { return {HouseKind::kColumn, number}; }

  constexpr int index() const { return index_; }
  constexpr HouseKind kind() const { return static_cast<HouseKind>(index_ / 9); }
  constexpr int number() const { return index_ % 9 + 1; }
  constexpr bool isBox() const { return index_ < 9; }
  constexpr CellSet cells() const;
  constexpr bool contains(Cell cell) const { return cells().contains(cell); }
  constexpr auto operator<=>(const House&) const = default;

 private:
  std::uint8_t index_ = 0;
};

using HouseSet = SmallSet<House>;
template <typename Value>
using PerHouse = ArrayBy<House, Value>;

inline constexpr HouseSet kHouses = HouseSet::all();
inline constexpr HouseSet kColumns = kHouses.after(House::row(9));
inline constexpr HouseSet kLines = kHouses.after(House::box(9));
inline constexpr HouseSet kRows = kLines - kColumns;
inline constexpr HouseSet kBoxes = kHouses - kLines;

namespace geometry {

inline constexpr auto kHousesOfCell = [] {
  PerCell<std::array<House, 3>> houses;
  for (Cell cell : kCells) {
    houses[cell] = {House::box(cell.box()), House::row(cell.row()), House::column(cell.column())};
  }
  return houses;
}();

inline constexpr auto kCellsOfHouse = [] {
  PerHouse<CellSet> cells;
  for (Cell cell : kCells) {
    for (House house : kHousesOfCell[cell]) cells[house] |= cell;
  }
  return cells;
}();

inline constexpr auto kPeers = [] {
  PerCell<CellSet> seen;
  for (Cell cell : kCells) {
    for (House house : kHousesOfCell[cell]) seen[cell] |= kCellsOfHouse[house] - cell;
  }
  return seen;
}();

}  // namespace geometry

constexpr CellSet House::cells() const { return geometry::kCellsOfHouse[*this]; }

constexpr HouseSet housesOfKind(HouseKind kind) {
  return kind == HouseKind::kBox ? kBoxes : kind == HouseKind::kRow ? kRows : kColumns;
}

// The cell's box, row and column, in that order.
constexpr const std::array<House, 3>& housesOf(Cell cell) { return geometry::kHousesOfCell[cell]; }
constexpr House houseOf(HouseKind kind, Cell cell) {
  return housesOf(cell)[static_cast<int>(kind)];
}
constexpr House boxOf(Cell cell) { return houseOf(HouseKind::kBox, cell); }
constexpr House rowOf(Cell cell) { return houseOf(HouseKind::kRow, cell); }
constexpr House columnOf(Cell cell) { return houseOf(HouseKind::kColumn, cell); }

constexpr CellSet boxCells(Cell cell) { return boxOf(cell).cells(); }
constexpr bool sameBox(Cell a, Cell b) { return boxOf(a) == boxOf(b); }

constexpr CellSet cellsOf(HouseSet houses) {
  CellSet cells;
  for (House house : houses) cells |= house.cells();
  return cells;
}

// The 20 cells that share a house with the cell. A cell does not see itself.
constexpr CellSet peers(Cell cell) { return geometry::kPeers[cell]; }
constexpr bool sees(Cell a, Cell b) { return peers(a).contains(b); }

// The cells that see every one of `cells`.
constexpr CellSet commonPeers(CellSet cells) {
  CellSet common = kCells;
  for (Cell cell : cells) common &= peers(cell);
  return common;
}

// The cells that see at least one of `cells`.
constexpr CellSet seeingAny(CellSet cells) {
  CellSet seeing;
  for (Cell cell : cells) seeing |= peers(cell);
  return seeing;
}

// The houses of one kind that hold at least one of `cells`.
constexpr HouseSet housesMeeting(HouseKind kind, CellSet cells) {
  HouseSet houses;
  for (Cell cell : cells) houses |= houseOf(kind, cell);
  return houses;
}

constexpr HouseSet boxesMeeting(CellSet cells) { return housesMeeting(HouseKind::kBox, cells); }

// The house of one kind that holds all of `cells`. No house is shared by no cells.
constexpr std::optional<House> sharedHouse(HouseKind kind, CellSet cells) {
  if (cells.empty()) return std::nullopt;
  const House house = houseOf(kind, cells.first());
  return cells.within(house.cells()) ? std::optional(house) : std::nullopt;
}

constexpr std::optional<House> sharedBox(CellSet cells) {
  return sharedHouse(HouseKind::kBox, cells);
}

// The row that holds all of `cells`, else the column.
constexpr std::optional<House> sharedLine(CellSet cells) {
  const std::optional<House> row = sharedHouse(HouseKind::kRow, cells);
  return row ? row : sharedHouse(HouseKind::kColumn, cells);
}

// Every house that holds all of `cells`.
constexpr HouseSet sharedHouses(CellSet cells) {
  HouseSet houses;
  if (cells.empty()) return houses;
  for (House house : housesOf(cells.first())) {
    if (cells.within(house.cells())) houses |= house;
  }
  return houses;
}

}  // namespace qelvani
