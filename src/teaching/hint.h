#pragma once

#include <optional>
#include <variant>

#include "teaching/step.h"

namespace qelvani {

struct WrongDigit {
  Candidate entered;
  Digit right;
};

// The first value that differs from the stored solution, if that has a digit for its cell.
std::optional<WrongDigit> findWrongDigit(const Board& board, const Grid& solution);

struct SubsetHint {
  Part subset;
};

// No simple deduction is left: the cell that the stored solve filled next.
struct StoredHint {
  Candidate next;
};

struct NoHint {};

// A Single or a StoredHint is only pointed at. The next hint places it, and is a Propagation.
using Hint =
    std::variant<Completion, Contradiction, Propagation, Single, SubsetHint, StoredHint, NoHint>;

Hint nextHint(Solve& solve, const Grid& solution);

}  // namespace qelvani
