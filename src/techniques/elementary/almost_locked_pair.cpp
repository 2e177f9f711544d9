// The almost locked pair. A bivalue cell {xy} shares its near house with a segment. The segment's
// far house has room for only one of x and y outside it, so the other is in the segment, and the
// first is the bivalue cell's own. The near house is thus served, and the outer cells are full.
//
//   xy * * | * * * | s s *      s are the segment's places of x and y.
//          |       | o - -      o, the only other place, keeps just x and y.
//          |       | - - -      * loses both.
//
// Several outer cells do as well as one if digits confined to them fill all but one.

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kBasicNames{"欠一数对 基本构型", "Almost Locked pair Basic  Type "};
constexpr NamesView kExtendedNames{"欠一数对 扩展构型", "Almost Locked pair Extended  Type "};

class AlmostLockedPair {
 public:
  AlmostLockedPair(const Board& board, Cell base, House near, House far)
      : board_(board),
        base_(base),
        near_(near),
        far_(far),
        pair_(board.candidates(base)),
        inner_(board.cellsWithAny(pair_) & segment()),
        outer_(board.cellsWithAny(pair_) & (far.cells() - segment())) {}

  void tryToRecord(Recorder& found) {
    if (inner_.size() < 2 || !board_.candidatesIn(inner_).contains(pair_)) return;
    CellList cause{base_};
    cause.append(inner_);
    cause.append(outer_);
    if (!(outer_.size() == 1 ? locksWithOneOuterCell() : locksWithSeveral())) return;
    cause.append(borrowed_);

    found.keepOnly(pair_ | fillers_, outer_, cause);
    found.strike(pair_ | companion_, near_.cells() - inner_ - base_, cause);
    if (!found.hasStrikes()) return;
    found.highlight(inner_, pair_ | companion_);
    found.highlight(outer_, fillers_);
    found.mark(base_, CellCode::kBivalue);
    found.commit(board_.emptyCells().contains(segment()) ? kExtendedNames : kBasicNames,
                 found.struckCells().first());
  }

 private:
  CellSet segment() const { return near_.cells() & far_.cells(); }

  // The digits besides the pair that the far house has only in these cells.
  DigitSet confinedTo(CellSet cells) const {
    return board_.candidatesIn(cells) - board_.candidatesIn(far_.cells() - cells) - pair_;
  }

  bool locksWithOneOuterCell() {
    if (!board_.candidatesIn(outer_).contains(pair_)) return false;
    if (inner_.size() == 2) return true;
    const DigitSet confined = confinedTo(inner_ | outer_) & board_.candidatesIn(inner_);
    if (confined.any()) companion_ = confined.last();
    return confined.any();
  }

  bool locksWithSeveral() {
    if (outer_.empty() || (inner_.size() == 3 && !movesOneCellOut())) return false;
    if (outer_.size() > 4) return false;
    fillers_ = confinedTo(outer_);
    return borrowsThirdOuterCell() ||
           (fillers_.size() == outer_.size() - 1 && board_.cellsWithAny(fillers_).contains(outer_));
  }

  // Of three segment cells, one counts as an outer cell: the first that lacks the digit which sets
  // the segment apart from the outer cells. There must be just one such digit.
  bool movesOneCellOut() {
    const auto apart = [&] {
      return board_.candidatesIn(inner_) - board_.candidatesIn(outer_) - pair_;
    };
    const std::optional<Digit> digit = apart().firstIfAny();
    if (!digit) return false;
    const std::optional<Cell> moved = (inner_ - board_.places(*digit)).firstIfAny();
    if (!moved) return false;
    inner_ -= *moved;
    outer_ |= *moved;
    return apart().after(*digit).empty();
  }

  // Two outer cells in line with a segment cell that has the whole pair may share two digits with
  // one more cell of their box.
  bool borrowsThirdOuterCell() {
    if (outer_.size() != 2 || !far_.isBox()) return false;
    const std::optional<House> line = sharedLine(outer_);
    if (!line || !board_.cellsWithAll(pair_).intersects(line->cells() & segment())) return false;
    const DigitSet inBoth =
        (board_.candidates(outer_.first()) & board_.candidates(outer_.last())) - pair_;
    if (fillers_.size() + inBoth.size() != 2) return false;
    const CellSet third = board_.cellsWithAny(fillers_ | inBoth) & (far_.cells() - outer_);
    if (third.size() != 1) return false;
    borrowed_ = third;
    outer_ |= third;
    fillers_ |= inBoth;
    return true;
  }

  const Board& board_;
  Cell base_;
  House near_;
  House far_;
  DigitSet pair_;
  CellSet inner_;       // The segment's cells with x or y.
  CellSet outer_;       // Those of the rest of the far house.
  CellSet borrowed_;    // A cell that joined those without needing x or y.
  DigitSet fillers_;    // The digits that fill all the outer cells but one.
  DigitSet companion_;  // A digit that a lone outer cell gives up, and so leaves to the segment.
};

// The segments of the near house are tried from the one with its first place of the higher digit.
void trySegments(const Board& board, Cell base, House near, HouseKind farKind, Recorder& found) {
  CellSet places =
      board.places(board.candidates(base).last(), near) - houseOf(farKind, base).cells();
  while (places.any() && !found.full()) {
    const House far = houseOf(farKind, places.first());
    AlmostLockedPair(board, base, near, far).tryToRecord(found);
    places -= far.cells();
  }
}

}  // namespace

void findAlmostLockedPairs(const Board& board, Recorder& found) {
  found.limitParts(9);
  Turns bases;
  while (const std::optional<Cell> base = bases.next(board.bivalueCells())) {
    for (Orientation along : kOrientations) {
      trySegments(board, *base, boxOf(*base), along.lineKind(), found);
      trySegments(board, *base, along.line(*base), HouseKind::kBox, found);
    }
  }
}

}  // namespace qelvani::elementary
