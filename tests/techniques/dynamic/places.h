#pragma once

#include "support/boards.h"

namespace qelvani::test {

// The only places of a digit in a house.
struct Places {
  int digit;
  House house;
  std::string_view ids;
};

// A board with every candidate, but for these places and for cells narrowed as in boardOf().
inline Board boardWith(std::initializer_list<Places> all, std::string_view narrowed = "") {
  Board board = narrowed.empty() ? Board() : boardOf(narrowed);
  for (const Places& places : all) {
    board.strike(Digit(places.digit), places.house.cells() - cells(places.ids));
  }
  return board;
}

}  // namespace qelvani::test
