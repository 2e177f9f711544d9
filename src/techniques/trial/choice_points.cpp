/*
 * Picks pairs of cells between which a digit must choose, for the nested trials to branch on. Two
 * of the searches share one walk over the bivalue cells and differ only in whether a twin is
 * sought first; the third looks at boxes alone.
 */
#include "techniques/trial/choice_points.h"

namespace qelvani::trial {
namespace {

std::optional<Digit> firstWithTwoPlaces(const Board& board, House house, DigitSet digits) {
  return digits.firstWhere([&](Digit digit) { return board.places(digit, house).size() == 2; });
}

std::optional<ChoicePoint> twinOf(const Board& board, Cell bivalue, CellSet taken) {
  const DigitSet digits = board.candidates(bivalue);
  // The caller has already marked the bivalue cell as taken, which keeps it from being its own
  // twin.
  const CellSet twins = board.cellsWithExactly(digits) - taken;
  for (House house : housesOf(bivalue)) {
    if (const std::optional<Cell> twin = (twins & house.cells()).firstIfAny()) {
      // Two cells of a house that both hold just 3 and 7 take one each, so choosing where 3 goes
      // settles 7 as well.
      return ChoicePoint{digits.first(), house, {*twin, bivalue}};
    }
  }
  return std::nullopt;
}

std::optional<ChoicePoint> conjugateOf(const Board& board, Cell bivalue, CellSet taken) {
  for (House house : housesOf(bivalue)) {
    const std::optional<Digit> digit = firstWithTwoPlaces(board, house, board.candidates(bivalue));
    if (!digit) continue;
    // The digit is a candidate of the bivalue cell, so that cell is one of the two places and
    // exactly one other remains.
    const Cell other = (board.places(*digit, house) - bivalue).first();
    if (!taken.contains(other)) return ChoicePoint{*digit, house, {other, bivalue}};
  }
  return std::nullopt;
}

ChoicePoints aroundBivalueCells(const Board& board, int limit, bool withTwins) {
  ChoicePoints points;
  CellSet taken;
  for (Cell bivalue : board.bivalueCells()) {
    if (points.size() == limit) break;
    if (taken.contains(bivalue)) continue;
    taken |= bivalue;
    if (const auto twin = withTwins ? twinOf(board, bivalue, taken) : std::nullopt) {
      // The twin is bivalue too, and on its own turn would give the same pair again.
      taken |= twin->cells.front();
      points.push_back(*twin);
    } else if (const auto conjugate = conjugateOf(board, bivalue, taken)) {
      points.push_back(*conjugate);
    }
  }
  return points;
}

}  // namespace

ChoicePoints conjugates(const Board& board, int limit) {
  return aroundBivalueCells(board, limit, false);
}

ChoicePoints twinsAndConjugates(const Board& board, int limit) {
  return aroundBivalueCells(board, limit, true);
}

ChoicePoints boxPairs(const Board& board, int limit) {
  ChoicePoints points;
  for (House box : kBoxes) {
    if (points.size() == limit) break;
    if (const std::optional<Digit> digit = firstWithTwoPlaces(board, box, kDigits)) {
      const CellSet places = board.places(*digit, box);
      points.push_back({*digit, box, {places.first(), places.last()}});
    }
  }
  return points;
}

}  // namespace qelvani::trial
