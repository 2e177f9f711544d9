#pragma once

// The sets of alternatives, one of which must be true, from which branches start.

#include <array>

#include "board/orientation.h"
#include "board/recorder.h"
#include "techniques/chains/extension.h"
#include "techniques/scans.h"

namespace qelvani::dynamic {

// Visits cells of a set that may change during the visits: always the first of `present()` that has
// not had its turn, until the recorder is full.
template <typename Present, typename Visit>
void forEachRemaining(Present present, const Recorder& found, Visit visit) {
  Turns turns;
  while (const auto cell = turns.next(present())) {
    if (found.full()) return;
    visit(*cell);
  }
}

// Visits each cell that has so many candidates, or comes down to them during the visits.
template <typename Visit>
void forEachPivotCell(const Board& board, int count, const Recorder& found, Visit visit) {
  forEachRemaining([&] { return board.cellsWithCount(count); }, found, visit);
}

// (a, b, c), (b, c, a) and (c, a, b).
template <typename T>
constexpr std::array<std::array<T, 3>, 3> rotationsOf(const T& a, const T& b, const T& c) {
  return {{{a, b, c}, {b, c, a}, {c, a, b}}};
}
template <typename T>
constexpr auto rotationsOf(SmallSet<T> three) {
  return rotationsOf(three.first(), three.nth(1), three.last());
}

// A cell of a line reaches out of that line through its box and its crossing line.
constexpr chains::Reach reachAcross(House line) {
  return chains::boxOr(Orientation::along(line).crossKind());
}
constexpr CellSet sightAcross(House line, Cell cell) {
  return chains::sightOf(cell, reachAcross(line));
}

// The three places of a digit in a line, in one of their rotations.
struct ThreePlaces {
  House line;
  Digit digit;
  Cell first;
  Cell second;
  Cell third;

  CellSet cells() const { return {first, second, third}; }
  // The second place for the third, and the third for the second.
  Cell otherThan(Cell place) const { return place == second ? third : second; }
  chains::ChainEnd start() const { return {first, digit, reachAcross(line), true}; }
};

// Visits the rotations of every three places that are not all in one box, rows before columns and
// digit by digit, until the recorder is full.
template <typename Visit>
void forEachThreePlaces(const Board& board, const Recorder& found, Visit visit) {
  forEachDigitInLines(board, 3, [&](House line, Digit digit, CellSet places) {
    if (sharedBox(places)) return;
    for (const auto& [first, second, third] : rotationsOf(places)) {
      if (found.full()) return;
      visit(ThreePlaces{line, digit, first, second, third});
    }
  });
}

}  // namespace qelvani::dynamic
