#pragma once

#include <array>
#include <optional>
#include <utility>

#include "board/board.h"
#include "board/orientation.h"

// The small questions that patterns of two- and three-candidate cells keep asking.
namespace qelvani::elementary {

// The cells with two candidates that have all of `held` and none of `lacked`.
inline CellSet bivalues(const Board& board, DigitSet held, DigitSet lacked = {}) {
  return (board.bivalueCells() & board.cellsWithAll(held)) - board.cellsWithAny(lacked);
}

// The same, with three candidates.
inline CellSet trivalues(const Board& board, DigitSet held, DigitSet lacked = {}) {
  return (board.cellsWithCount(3) & board.cellsWithAll(held)) - board.cellsWithAny(lacked);
}

// The cells with two candidates, of which exactly one belongs to `pair`.
inline CellSet bivaluesSharingOne(const Board& board, DigitSet pair) {
  return board.bivalueCells() & (board.places(pair.first()) ^ board.places(pair.last()));
}

inline CellSet cellsWithAtMostThree(const Board& board) {
  return board.cellsWithCount(1) | board.bivalueCells() | board.cellsWithCount(3);
}

// The cell's candidate that is none of `known`.
inline Digit otherDigit(const Board& board, Cell cell, DigitSet known) {
  return (board.candidates(cell) - known).first();
}

// The two digits of a pair, ascending and then descending.
constexpr std::array<std::pair<Digit, Digit>, 2> bothWays(DigitSet pair) {
  return {{{pair.first(), pair.last()}, {pair.last(), pair.first()}}};
}

// The other end of a strong link: the digit's only place in the house besides `place`.
inline std::optional<Cell> conjugate(const Board& board, Digit digit, House house, Cell place) {
  const CellSet others = board.places(digit, house) - place;
  return others.size() == 1 ? std::optional(others.first()) : std::nullopt;
}

constexpr HouseSet boxesOn(House line) {
  const Orientation along = Orientation::along(line);
  const int chute = (line.number() + 2) / 3;
  return {along.boxAt(chute, 1), along.boxAt(chute, 2), along.boxAt(chute, 3)};
}

// Gives cells a turn each while the board changes. A cell that only becomes eligible through a
// strike still gets its turn, even if it stands before those that have had theirs.
class Turns {
 public:
  std::optional<Cell> next(CellSet eligible) {
    const std::optional<Cell> cell = (eligible - done_).firstIfAny();
    if (cell) pass(*cell);
    return cell;
  }
  void pass(CellSet cells) { done_ |= cells; }

 private:
  CellSet done_;
};

}  // namespace qelvani::elementary
