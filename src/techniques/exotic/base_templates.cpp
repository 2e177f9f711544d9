/*
 * Tests exocet bases by going through a digit's templates, its possible placements in the rows
 * that still lack it. Each test fixes one candidate and bars some cells. The searches rest on
 * everyTemplate, which holds when no template exists.
 */
#include "techniques/exotic/base_templates.h"

#include "techniques/trial/digit_templates.h"

namespace qelvani::exotic {
namespace {

// Whether all the templates through a candidate that keep out of `avoided` pass the test.
template <typename Test>
bool everyTemplate(const Board& board, Candidate through, CellSet avoided, Test test) {
  const auto [cell, digit] = through;
  const HouseSet rows = kRows - housesMeeting(HouseKind::kRow, board.placements(digit));
  // Without the cell's peers, its row offers no other place, so each template must run through it.
  return trial::forEachTemplate(board.places(digit) - peers(cell) - avoided, rows, test);
}

bool hasTemplate(const Board& board, Candidate through, CellSet avoided) {
  // The test rejects every template, so only a search that finds none succeeds.
  return !everyTemplate(board, through, avoided, [](CellSet) { return false; });
}

}  // namespace

bool forcedInto(const Board& board, DigitSet digits, CellSet base, CellSet targets) {
  for (Digit digit : digits) {
    for (Cell cell : (base & board.places(digit))) {
      if (hasTemplate(board, {cell, digit}, targets)) return false;
    }
  }
  return true;
}

bool canStandInBoth(const Board& board, Digit digit, CellSet base, CellSet others) {
  for (Cell cell : (base & board.places(digit))) {
    for (Cell other : (others & board.places(digit))) {
      // Barring the peers of `other` forces the template through it too.
      if (hasTemplate(board, {cell, digit}, peers(other))) return true;
    }
  }
  return false;
}

bool incompatible(const Board& board, Candidate first, Candidate second,
                  const Refutation& refutes) {
  return everyTemplate(board, first, second.cell, [&](CellSet firstCells) {
    // Barring the first template's cells keeps the pair disjoint.
    return everyTemplate(board, second, firstCells,
                         [&](CellSet secondCells) { return refutes(firstCells, secondCells); });
  });
}

}  // namespace qelvani::exotic
