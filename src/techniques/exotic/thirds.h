#pragma once

#include <array>

#include "board/orientation.h"

// The grid in thirds: chutes, and the three boxes of a line.
namespace qelvani::exotic {

inline constexpr std::array kThirds = {1, 2, 3};

// The other two chutes, in order.
constexpr std::array<int, 2> otherChutes(int chute) {
  return {chute == 1 ? 2 : 1, chute == 3 ? 2 : 3};
}

constexpr bool meetsThreeBoxes(CellSet cells) { return boxesMeeting(cells).size() == 3; }

constexpr HouseSet linesMeeting(Orientation way, CellSet cells) {
  return housesMeeting(way.lineKind(), cells);
}

}  // namespace qelvani::exotic
