/*
 * Reads the strong links of a board as rules, "a digit that loses all the near places is in the
 * far ones", and runs them forward from one candidate. The constructor fills the table for one
 * state of the links, so a changed board needs a new object. The outlook then lets a Spread gather
 * removals and placements, step by step. A step looks only at digits that lost places at the start
 * or in the step before.
 */
#include "techniques/forcing/implications.h"

#include <utility>

namespace qelvani::forcing {
namespace {

// An outlook in the making, which knows the digits that have lost places lately.
class Spread {
 public:
  Spread(const Board& board, Candidate start, bool startSwitches)
      : board_(board), start_(start.cell) {
    remove(start.digit, peers(start.cell));
    if (startSwitches) removeOthers(start);
  }

  const Outlook& outlook() const { return outlook_; }
  DigitSet takeChangedDigits() { return std::exchange(changed_, {}); }

  void hold(Digit digit, CellSet node) {
    if (node.size() == 1) {
      place({node.first(), digit});
    } else {
      // A group leaves open which of its cells has the digit. So nothing is placed, and only cells
      // that see the whole group lose the digit.
      remove(digit, commonPeers(node));
    }
  }

  // No branch comes back to its start.
  void place(Candidate candidate) {
    const auto [cell, digit] = candidate;
    if (cell == start_ || outlook_.placed[digit].contains(cell)) return;
    outlook_.placed[digit] |= cell;
    remove(digit, peers(cell));
    removeOthers(candidate);
  }

 private:
  void remove(Digit digit, CellSet cells) {
    // Places already removed do not count as a change, so a step that adds nothing leaves no digit
    // to follow and ends the outlook early.
    const CellSet fresh = (board_.places(digit) & cells) - outlook_.removed[digit];
    outlook_.removed[digit] |= fresh;
    if (fresh.any()) changed_ |= digit;
  }

  void removeOthers(Candidate candidate) {
    for (Digit other : board_.candidates(candidate.cell) - candidate.digit) {
      remove(other, candidate.cell);
    }
  }

  const Board& board_;
  Cell start_;
  Outlook outlook_;
  DigitSet changed_;
};

}  // namespace

Implications::Implications(const chains::DynamicLinks& links) {
  for (HouseKind kind : kHouseKinds) {
    for (Digit digit : kDigits) {
      CellSet linked = links.linked(kind, digit);
      while (const std::optional<Cell> cell = linked.firstIfAny()) {
        const chains::Layout& layout = links.layout(*cell, kind, digit);
        const CellSet places = links.board().places(digit, houseOf(kind, *cell));
        // The whole house leaves the set at once, so its link is entered once and not again from
        // its other cells.
        linked -= places;
        for (CellSet node : {layout.first.cellSet(), layout.second.cellSet()}) {
          byDigit_[digit].push_back({node, places - node});
          if (layout.isBent()) byDigit_[digit].push_back({places - node, node});
        }
      }
    }
  }
}

Outlook Implications::outlook(const Board& board, Candidate start, int steps,
                              bool startSwitches) const {
  Spread spread(board, start, startSwitches);
  for (int step = 0; step < steps; ++step) {
    const DigitSet changed = spread.takeChangedDigits();
    if (changed.empty()) break;
    // The step reads a copy, because hold and place add removals while it runs. Read live, those
    // could set off more links in the same step and carry the outlook beyond its number of steps.
    const PerDigit<CellSet> removed = spread.outlook().removed;
    for (Digit digit : changed) {
      for (const auto& [near, far] : byDigit_[digit]) {
        if (near.within(removed[digit])) spread.hold(digit, far);
      }
      for (Cell cell : removed[digit] & board.bivalueCells()) {
        spread.place({cell, board.otherDigit(cell, digit)});
      }
    }
  }
  return spread.outlook();
}

}  // namespace qelvani::forcing
