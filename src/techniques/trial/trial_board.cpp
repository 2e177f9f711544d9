/*
 * Plays singles forward on a private board until it is filled, a cell is dead or no single is
 * left. Each placement or strike first marks the digits that lose places, and the search for
 * hidden singles looks only at marked digits, so board changes must go through these methods.
 */
#include "techniques/trial/trial_board.h"

namespace qelvani::trial {

TrialBoard::TrialBoard(const Board& board) : board_(board) {
  for (HouseKind kind : kHouseKinds) {
    unsearched(kind) =
        kDigits.where([&](Digit digit) { return hiddenSingle(kind, digit).has_value(); });
  }
}

Outcome TrialBoard::outcome() const {
  if (board_.deadCells().any()) return Outcome::kRefuted;
  return board_.emptyCells().empty() ? Outcome::kFilled : Outcome::kUndecided;
}

void TrialBoard::place(Candidate candidate) {
  // Runs before the placement, while the cell still shows its candidates. Putting 7 into a cell
  // with 2 and 5 marks 2, 5 and 7.
  notePlacesLost(board_.candidates(candidate.cell) | candidate.digit);
  board_.place(candidate.cell, candidate.digit);
}

void TrialBoard::strike(Candidate candidate) {
  notePlacesLost(candidate.digit);
  board_.strike(candidate.digit, candidate.cell);
}

std::optional<Single> TrialBoard::placeNextSingle() {
  const std::optional<Single> single = nextSingle();
  if (single) place({single->cell, single->digit});
  return single;
}

Outcome TrialBoard::settle() {
  while (outcome() == Outcome::kUndecided) {
    if (!placeNextSingle()) break;
  }
  return outcome();
}

std::optional<Single> TrialBoard::nextSingle() {
  if (const std::optional<Cell> cell = board_.cellsWithCount(1).firstIfAny()) {
    return Single{*cell, board_.candidates(*cell).first()};
  }
  for (HouseKind kind : kHouseKinds) {
    // Loops over a copy, since the body removes digits from the set itself.
    for (Digit digit : DigitSet(unsearched(kind))) {
      if (const std::optional<Single> single = hiddenSingle(kind, digit)) return single;
      // Reached only after a vain search; a digit just found stays marked.
      unsearched(kind) -= digit;
    }
  }
  return std::nullopt;
}

std::optional<Single> TrialBoard::hiddenSingle(HouseKind kind, Digit digit) const {
  for (House house : housesOfKind(kind)) {
    const CellSet places = board_.places(digit, house);
    if (places.size() == 1) return Single{places.first(), digit, house};
  }
  return std::nullopt;
}

void TrialBoard::notePlacesLost(DigitSet digits) {
  for (DigitSet& pending : unsearched_) pending |= digits;
}

}  // namespace qelvani::trial
