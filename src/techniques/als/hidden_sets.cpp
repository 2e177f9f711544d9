// Hidden sets. The empty cells of a house less any one of them are an almost locked set. Leaving
// out one place of a digit that has only two gives it a single-cell exit at the other place.
//
// Such digits tie the cells of a house together in pairs. Cells with three ties are left out first,
// then cells with two, then the ends of whatever ties are still unused.

#include "techniques/als/catalogue.h"

namespace qelvani::als {
namespace {

class HiddenSets {
 public:
  HiddenSets(const Board& board, House house, SetWriter& writer)
      : board_(board), cells_(board.emptyCells(house)), writer_(writer) {
    tying_ = kDigits.where([&](Digit digit) { return board.places(digit, house).size() == 2; });
    for (Digit digit : tying_) ends_[digit] = board.places(digit, house);
    for (Cell cell : cells_) unused_[cell] = static_cast<std::int8_t>(tiesOf(cell).size());
  }

  void add() {
    if (tying_.empty() || (tying_.size() > 1 && hasTiedNakedPair())) return;
    if (const std::optional<Cell> hub = withUnused(3).firstIfAny()) leaveOutHub(*hub);

    const int joints = withUnused(2).size();
    const int tips = withUnused(1).size();
    const bool withNeighbours = (joints == 1 && tips >= 2) || (joints == 2 && tips >= 4);
    for (Cell joint : withUnused(2)) leaveOutJoint(joint, withNeighbours);
    if (joints >= 2 && tips == 4) keepFirstTiedTips();
    if (joints >= 2 && tips == 2) leaveOutTips();

    if (withUnused(1).any()) leaveOutRemainingEnds();
  }

 private:
  DigitSet tiesOf(Cell cell) const { return board_.candidates(cell) & tying_; }
  CellSet withUnused(int count) const {
    return cells_.where([&](Cell cell) { return unused_[cell] == count; });
  }
  SetCells without(Cell cell) const { return cells_ - cell; }

  bool hasTiedNakedPair() const {
    const CellSet tied = cells_ & board_.bivalueCells() & board_.cellsWithAny(tying_);
    return std::ranges::any_of(tied, [&](Cell cell) {
      return board_.cellsWithExactly(board_.candidates(cell)).intersects(tied - cell);
    });
  }

  // A cell with three ties. Each of them is paired with the next, unless it leads to another hub.
  void leaveOutHub(Cell hub) {
    unused_[hub] = 0;
    const DigitList ties = tiesOf(hub);
    DigitSet usable;
    for (Digit tie : ties) {
      ends_[tie] -= hub;
      const Cell other = ends_[tie].first();
      if (unused_[other] != 1 && unused_[other] != 2) continue;
      --unused_[other];
      ends_[tie] -= other;
      usable |= tie;
    }
    for (int i = 0; i < 3; ++i) {
      const Digit next = ties[(i + 1) % 3];
      if (usable.contains({ties[i], next})) writer_.addPair(without(hub), ties[i], next);
    }
  }

  // A cell with two ties.
  void leaveOutJoint(Cell joint, bool withNeighbours) {
    unused_[joint] = 0;
    const DigitSet ties = tiesOf(joint);
    writer_.addPair(without(joint), ties.last(), ties.first());
    if (!withNeighbours) return;
    for (Digit tie : ties) {
      const Cell neighbour = (ends_[tie] - joint).first();
      if (unused_[neighbour] == 1) unused_[neighbour] = 0;
      writer_.addByExit(without(neighbour), tie);
    }
  }

  // Of the cells with one tie, only the first two that are tied to each other stay in play.
  void keepFirstTiedTips() {
    const CellSet tips = withUnused(1);
    for (Cell tip : tips) {
      const std::optional<Cell> mate = tips.after(tip).firstWhere(
          [&](Cell other) { return tiesOf(other).last() == tiesOf(tip).last(); });
      if (!mate) continue;
      for (Cell cell : cells_ - tip - *mate) unused_[cell] = 0;
      return;
    }
  }

  // The two ends of a path of ties.
  void leaveOutTips() {
    const CellSet tips = withUnused(1);
    if (tiesOf(tips.first()).last() == tiesOf(tips.last()).last()) return;
    for (Cell tip : tips) {
      const Digit tie = tiesOf(tip).last();
      unused_[tip] = 0;
      if ((ends_[tie] - tip).any()) writer_.addByExit(without(tip), tie);
    }
  }

  void leaveOutRemainingEnds() {
    for (Digit tie : tying_) {
      const CellSet ends = ends_[tie].where([&](Cell cell) { return unused_[cell] > 0; });
      for (Cell end : ends) --unused_[end];
      if (ends.size() < 2) continue;
      writer_.addByExit(without(ends.last()), tie);
      writer_.addByExit(without(ends.first()), tie);
    }
  }

  const Board& board_;
  CellSet cells_;
  SetWriter& writer_;
  DigitSet tying_;               // The digits with two places.
  PerDigit<CellSet> ends_;       // Those places, less what the hub has used up.
  PerCell<std::int8_t> unused_;  // How many of a cell's ties are still to be used.
};

}  // namespace

void addHiddenSets(const Board& board, House house, SetWriter& writer) {
  const int emptyCount = board.emptyCells(house).size();
  if (emptyCount == 5 || emptyCount == 6) HiddenSets(board, house, writer).add();
}

}  // namespace qelvani::als
