#pragma once

#include "techniques/chains/link_table.h"

namespace qelvani::forcing {

// All that a branch might bring about. It may hold more than any one branch does, but never less.
struct Outlook {
  PerDigit<CellSet> removed;
  PerDigit<CellSet> placed;
};

// The strong links of a board, read as "without these places, the digit is in those".
//
// Following all of them at once, breadth first and with no cell blocked, costs far less than
// growing one branch that fails. So the searches look ahead with it, and grow branches only towards
// targets that are within reach.
class Implications {
 public:
  explicit Implications(const chains::DynamicLinks& links);

  // For the branches of up to `steps` steps from the candidate, on the board of the links.
  Outlook outlook(const Board& board, Candidate start, int steps, bool startSwitches) const;

 private:
  struct Implication {
    CellSet near;
    CellSet far;
  };
  // Two for each line and box, or four for a bent link.
  static constexpr int kMaxPerDigit = 18 * 2 + 9 * 4;

  PerDigit<InlineVector<Implication, kMaxPerDigit>> byDigit_;
};

}  // namespace qelvani::forcing
