#include "techniques/forcing/implications.h"

#include <utility>

namespace qelvani::forcing {
namespace {

// An outlook in the making, which knows the digits that lost places in the latest step.
class Spread {
 public:
  Spread(const Board& board, Cell start) : board_(board), start_(start) {}

  const Outlook& outlook() const { return outlook_; }
  DigitSet takeChangedDigits() { return std::exchange(changed_, {}); }

  void remove(Digit digit, CellSet cells) {
    const CellSet fresh = cells - outlook_.removed[digit];
    if (fresh.empty()) return;
    outlook_.removed[digit] |= fresh;
    changed_ |= digit;
  }
  void clearPeers(Candidate candidate) {
    remove(candidate.digit, peers(candidate.cell) & board_.places(candidate.digit));
  }
  void clearCell(Candidate candidate) {
    for (Digit other : board_.candidates(candidate.cell) - candidate.digit) {
      remove(other, candidate.cell);
    }
  }
  // No branch comes back to its start.
  void place(Cell cell, Digit digit) {
    if (cell == start_ || outlook_.placed[digit].contains(cell)) return;
    outlook_.placed[digit] |= cell;
    clearPeers({cell, digit});
    clearCell({cell, digit});
  }

 private:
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
        linked -= places;
        for (CellSet node : {layout.first.cellSet(), layout.second.cellSet()}) {
          add(links.board(), digit, node, places - node);
          if (layout.isBent()) add(links.board(), digit, places - node, node);
        }
      }
    }
  }
}

void Implications::add(const Board& board, Digit digit, CellSet near, CellSet far) {
  byDigit_[digit].push_back({near, commonPeers(far) & board.places(digit),
                             far.size() == 1 ? far.firstIfAny() : std::nullopt});
}

Outlook Implications::outlook(const Board& board, Candidate start, int steps,
                              bool startSwitches) const {
  Spread spread(board, start.cell);
  spread.clearPeers(start);
  if (startSwitches) spread.clearCell(start);
  for (int step = 0; step < steps; ++step) {
    const DigitSet changed = spread.takeChangedDigits();
    if (changed.empty()) break;
    const PerDigit<CellSet> removed = spread.outlook().removed;
    for (Digit digit : changed) {
      for (const Implication& implication : byDigit_[digit]) {
        if (!implication.without.within(removed[digit])) continue;
        if (implication.holder) {
          spread.place(*implication.holder, digit);
        } else {
          spread.remove(digit, implication.cleared);
        }
      }
      for (Cell cell : removed[digit] & board.bivalueCells()) {
        spread.place(cell, chains::otherDigit(board, cell, digit));
      }
    }
  }
  return spread.outlook();
}

}  // namespace qelvani::forcing
