#pragma once

#include <array>
#include <optional>

#include "board/board.h"
#include "board/finding.h"

namespace qelvani::trial {

// Only a cell without candidates refutes a trial. A digit without a place in a house goes unseen.
enum class Outcome { kUndecided, kRefuted, kFilled };

// A copy of the board on which assumptions are played forward by singles.
class TrialBoard {
 public:
  explicit TrialBoard(const Board& board);

  const Board& board() const { return board_; }
  Outcome outcome() const;

  // The cell need not have the digit, nor even be empty.
  void place(Candidate candidate);
  void strike(Candidate candidate);

  // Places the first naked single, or else the first hidden one: boxes before rows before columns,
  // and among houses of one kind the lowest digit before the lowest house.
  std::optional<Single> placeNextSingle();
  // Places singles until they run out or a cell has no candidate left.
  Outcome settle();
  Outcome assume(Candidate candidate) {
    place(candidate);
    return settle();
  }

 private:
  std::optional<Single> nextSingle();
  std::optional<Single> hiddenSingle(HouseKind kind, Digit digit) const;
  DigitSet& unsearched(HouseKind kind) { return unsearched_[static_cast<int>(kind)]; }
  void notePlacesLost(DigitSet digits);

  Board board_;
  // For each kind of house, the digits that may have a hidden single. Any other has lost no place
  // since it was last searched in vain.
  std::array<DigitSet, kHouseKinds.size()> unsearched_;
};

}  // namespace qelvani::trial
