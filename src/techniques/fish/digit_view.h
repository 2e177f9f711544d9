#pragma once

#include "board/board.h"
#include "board/orientation.h"

// The large fish are traced by walking from place to place: "the box of that line's other place".
// So that a walk needs no check at every turn, a cell and a house are both just a CellSet here.
// Where a walk comes to nothing it goes on with the empty set, which meets nothing and holds
// nothing.
namespace qelvani::fish {

// Houses, each as its nine cells.
using Houses = InlineVector<CellSet, 9>;

constexpr CellSet joined(const Houses& houses) {
  CellSet cells;
  for (CellSet house : houses) cells |= house;
  return cells;
}

constexpr CellSet firstOf(CellSet cells) { return cells.any() ? cells.first() : cells; }
constexpr CellSet secondOf(CellSet cells) { return firstOf(cells - firstOf(cells)); }

constexpr CellSet houseOfFirst(HouseKind kind, CellSet cells) {
  return cells.any() ? houseOf(kind, cells.first()).cells() : cells;
}

// The houses of one kind that meet the area, in ascending order.
constexpr Houses housesThrough(HouseKind kind, CellSet area) {
  HouseSet met;
  for (; area.any(); area -= houseOfFirst(kind, area)) met |= houseOf(kind, area.first());
  Houses houses;
  for (House house : met) houses.push_back(house.cells());
  return houses;
}

// The box of the first of the cells, and the boxes of them all.
constexpr CellSet box(CellSet cells) { return houseOfFirst(HouseKind::kBox, cells); }
constexpr bool inOneBox(CellSet cells) { return cells.within(box(cells)); }
constexpr Houses boxes(CellSet cells) { return housesThrough(HouseKind::kBox, cells); }

// The places of one digit, seen along rows or along columns. Lines run that way and cross lines
// the other. A band is three lines through the same boxes, and a chute three such cross lines.
class DigitView {
 public:
  DigitView(const Board& board, Digit digit, Orientation orientation)
      : places_(board.places(digit)), digit_(digit), orientation_(orientation) {}

  Digit digit() const { return digit_; }
  Orientation orientation() const { return orientation_; }

  CellSet places(CellSet area = kCells) const { return places_ & area; }
  int count(CellSet area) const { return places(area).size(); }
  bool has(CellSet area) const { return places_.intersects(area); }
  // Area by area, so a place that lies in two is listed twice.
  CellList placesInTurn(const Houses& areas) const {
    CellList list;
    for (CellSet area : areas) list.append(places(area));
    return list;
  }

  // Those of the first of the cells. "First" is in board order, whatever the orientation.
  CellSet line(CellSet cells) const { return houseOfFirst(orientation_.lineKind(), cells); }
  CellSet cross(CellSet cells) const { return houseOfFirst(orientation_.crossKind(), cells); }
  CellSet band(CellSet cells) const { return chuteOfFirst(orientation_, cells); }
  CellSet chute(CellSet cells) const { return chuteOfFirst(orientation_.transposed(), cells); }

  // Those of all the cells, in ascending order.
  Houses lines(CellSet cells) const { return housesThrough(orientation_.lineKind(), cells); }
  Houses crosses(CellSet cells) const { return housesThrough(orientation_.crossKind(), cells); }

 private:
  static CellSet chuteOfFirst(Orientation orientation, CellSet cells) {
    return cells.any() ? orientation.chuteCells(orientation.chuteOf(cells.first())) : cells;
  }

  CellSet places_;
  Digit digit_;
  Orientation orientation_;
};

}  // namespace qelvani::fish
