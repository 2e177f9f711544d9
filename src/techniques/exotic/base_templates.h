#pragma once

#include <functional>

#include "board/board.h"

// What the digits of an exocet's base can do. The filled cells around a base only suggest an
// exocet; these tests, on the templates of one or two base digits, are what makes it one.
namespace qelvani::exotic {

// Whether each of the digits, once it stands in the base, must also stand in one of the targets.
bool forcedInto(const Board& board, DigitSet digits, CellSet base, CellSet targets);

// Whether the digit can stand in the base and, with that, in one of `others`.
bool canStandInBoth(const Board& board, Digit digit, CellSet base, CellSet others);

// Judges two candidates by the templates that they would take, the first one's first.
using Refutation = std::function<bool(CellSet, CellSet)>;

// Whether every two disjoint templates through the two candidates are refuted.
bool incompatible(const Board& board, Candidate first, Candidate second, const Refutation& refutes);

}  // namespace qelvani::exotic
