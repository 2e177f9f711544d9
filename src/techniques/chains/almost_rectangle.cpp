/*
 * Looks for rectangles with two ways out of the deadly pattern, and hands the strong link between
 * these to a visitor as the start of a chain. One class reads trivalue floors and the other
 * bivalue ones: each sorts the roof by its candidates and builds the two ends. Corners are picked
 * greedily, the first partner that fits, so some rectangles of the board are passed over.
 * Candidates are read again from floor to floor, since a visit may lead to changes on the board.
 */
#include "techniques/chains/almost_rectangle.h"

#include "techniques/chains/closure.h"
#include "techniques/chains/pattern_parts.h"

namespace qelvani::chains {
namespace {

// Serves two cases: an extra digit in R beside a bare S, and a bare R beside an S that holds the
// floor's third digit.
constexpr NamesView kOneExtra{"AUR标准链(p230)", "Almost UR Type 1 "};
constexpr NamesView kRoofExtra{"AUR区块链(p231)", "Almost UR Type 2 "};
constexpr NamesView kConjugateRoof{"AUR共轭链(p232-1)", "Almost UR Type 3 "};
constexpr NamesView kFourTriples{"AUR万用链(p233)", "Almost UR Type 4 "};
constexpr NamesView kLocked{"AUR死锁链", "Almost UR Type 5 "};
constexpr NamesView kDiagonalExtras{"AUR环(p249-1)", "Almost UR Type 7 "};
constexpr NamesView kOneEscape{"AUR环(p250-2)", "Almost UR Type 8 "};
constexpr NamesView kTwoRoofExtras{"AUR链(p273-1)", "Almost UR Type 9 "};

using Visitor = AlmostRectangleVisitor;

CellSet floorPartners(Cell p) { return (boxCells(p) & sightOf(p, Reach::kRowOrColumn)) - p; }

// P and Q must share a line, because the result of sharedLine is read without a test.
Orientation orientationOf(Cell p, Cell q) { return Orientation::along(*sharedLine({p, q})); }

// R must leave the box of P, or all four corners would lie in it. For P at r1c1 and Q at r1c2
// these are r4c2 to r9c2.
CellSet placesForR(Cell p, Cell q) { return orientationOf(p, q).crossCells(q) - boxCells(p); }

// Both floor cells are {e, f, g}. Either g is in the floor, or the roof must keep clear of {e, f}.
class TrivalueFloor {
 public:
  TrivalueFloor(const Board& board, Cell p, Cell q, const Visitor& visit)
      : board_(board), p_(p), q_(q), triple_(board.candidates(p)), visit_(visit) {}

  // R is sorted by how much of the triple it has. A trivalue R with one foreign digit is tried
  // twice, for that digit and then for a conjugate roof.
  void visitStarts() const {
    const CellSet candidates = placesForR(p_, q_);
    const CellSet withTwo =
        candidates.where([&](Cell r) { return (board_.candidates(r) & triple_).size() == 2; });
    for (Cell r : candidates& board_.cellsWithExactly(triple_)) tryFourTriples(rectangle(r));
    for (Cell r : withTwo& board_.trivalueCells()) tryExtraInR(rectangle(r));
    for (Cell r : withTwo& board_.bivalueCells()) tryBivalueR(rectangle(r));
    for (Cell r : withTwo - board_.bivalueCells()) tryConjugateRoof(rectangle(r));
  }

 private:
  Rectangle rectangle(Cell r) const { return rectangleAt(orientationOf(p_, q_), p_, q_, r); }
  // Either floor cell may hold the digit, so the end names P but reaches just what both cells
  // share.
  ChainEnd inFloor(Digit digit) const { return {p_, digit, sharedReach({p_, q_})}; }
  ChainEnd inRoof(const Rectangle& corners, Digit digit) const {
    return {corners.r, digit, sharedReach(corners.roof())};
  }
  Digit missingFrom(Cell r) const { return (triple_ - board_.candidates(r)).first(); }

  // With {1, 2, 3} in every corner, a 3 absent from both floor and roof would leave {1, 2} in all
  // four. So 3 is in one of them, and the same goes for 1 and 2.
  void tryFourTriples(const Rectangle& corners) const {
    if (board_.candidates(corners.s) != triple_) return;
    for (Digit digit : triple_) {
      visit_({kFourTriples, corners, inFloor(digit), inRoof(corners, digit)});
    }
  }

  // On a floor of {1, 2, 3}, an R of {1, 2, 5} links 3 in the floor to 5 in the roof. If S is {1,
  // 2, 5} too, the 5 may be in either roof cell; if S is {1, 2}, it must be in R.
  void tryExtraInR(const Rectangle& corners) const {
    const DigitSet inR = board_.candidates(corners.r);
    const Digit extra = (inR - triple_).first();
    const ChainEnd floor = inFloor(missingFrom(corners.r));
    if (board_.candidates(corners.s) == inR) {
      visit_({kRoofExtra, corners, floor, inRoof(corners, extra)});
    } else if (board_.candidates(corners.s) == inR - extra) {
      visit_({kOneExtra, corners, floor, {corners.r, extra}});
    }
  }

  // On a floor of {1, 2, 3} with R {1, 2}, the 3 is in the floor or in S.
  void tryBivalueR(const Rectangle& corners) const {
    if (board_.candidates(corners.s) != triple_) return;
    const Digit extra = missingFrom(corners.r);
    visit_({kOneExtra, corners, inFloor(extra), {corners.s, extra}});
  }

  // One of e and f must be in the roof, so the other must stay out of it.
  void tryConjugateRoof(const Rectangle& corners) const {
    const DigitSet pair = board_.candidates(corners.r) & triple_;
    if (!(board_.cellsWithAll(pair) - board_.bivalueCells()).contains(corners.s)) return;
    // Say the pair is {1, 2} and the roof's box has 1 in R and S alone. If the floor lacks 3, a 2
    // beside that 1 would complete the rectangle, so 2 goes to its other places.
    const std::optional<Digit> conjugate = pair.firstWhere(
        [&](Digit digit) { return board_.places(digit, boxOf(corners.r)) == corners.roof(); });
    if (!conjugate) return;
    const Digit other = (pair - *conjugate).first();
    // The box and the line of the roof are separate ways for the digit to escape, so both may give
    // a start.
    for (House house : corners.roofHouses()) {
      const CellSet node = board_.places(other, house) - corners.roof();
      if (!formNode(node)) continue;
      visit_({kConjugateRoof,
              corners,
              inFloor(missingFrom(corners.r)),
              endBeyond(house, node, other),
              {{other, node}}});
    }
  }

  const Board& board_;
  Cell p_;
  Cell q_;
  DigitSet triple_;
  const Visitor& visit_;
};

// P is {a, b}, and Q is the same or has one digit more.
class BivalueFloor {
 public:
  BivalueFloor(const Board& board, const Rectangle& corners)
      : board_(board), corners_(corners), pair_(board.candidates(corners.p)) {}

  bool isPair() const { return extras(corners_.q).empty(); }

  // With an extra digit in Q.
  void visitLoop(const Visitor& visit) const {
    // Q must have an extra digit here, so isPair has to be ruled out first.
    const ChainEnd inQ{corners_.q, extras(corners_.q).first()};
    if (extras(corners_.r).empty()) {
      const DigitSet inS = extras(corners_.s);
      // Q {1, 2, 5} and S {1, 2, 8} with two bare corners: either 5 is in Q or 8 is in S.
      if (inS.size() == 1 && inS != inQ.digit) {
        visit({kDiagonalExtras, corners_, inQ, {corners_.s, inS.first()}});
      }
      return;
    }
    for (Digit digit : pair_) {
      const CellSet escape = beyondRoof(digit, corners_.roofLine());
      // The other digit is locked in the roof by the line, so if Q loses its extra, this one must
      // go to its single place outside. At most one digit of the pair can pass, as each needs the
      // other to have no such place.
      if (beyondRoof((pair_ - digit).first(), corners_.roofLine()).empty() && escape.size() == 1 &&
          !escape.within(boxOf(corners_.r).cells())) {
        return visit({kOneEscape, corners_, inQ, {escape.first(), digit}, {{digit, escape}}});
      }
    }
  }

  // The roof is {a, b, c} and {a, b, c, e}. Tells whether it is.
  bool visitTwoRoofExtras(const Visitor& visit) const {
    // With {1, 2, 5} and {1, 2, 5, 8} over a bare floor, 5 is somewhere in the roof or 8 is in the
    // larger cell. The 5 is in both cells, so its end takes their shared reach.
    const bool rIsSmaller = extras(corners_.r).size() == 1;
    const Cell smaller = rIsSmaller ? corners_.r : corners_.s;
    const Cell larger = rIsSmaller ? corners_.s : corners_.r;
    if (extras(smaller).size() != 1 || extras(larger).size() != 2 ||
        !extras(smaller).within(extras(larger))) {
      return false;
    }
    visit({kTwoRoofExtras,
           corners_,
           {smaller, extras(smaller).first(), sharedReach(corners_.roof())},
           {larger, (extras(larger) - extras(smaller)).first()}});
    return true;
  }

  // The roof cannot hold both a and b, so one of them escapes it. `endOf` makes an end of a node.
  template <typename EndOf>
  void visitLocked(EndOf endOf, const Visitor& visit) const {
    const Digit a = pair_.first();
    const Digit b = pair_.last();
    // The two digits may escape through different houses, which makes up to four starts.
    for (House houseOfA : corners_.roofHouses()) {
      const CellSet nodeOfA = beyondRoof(a, houseOfA);
      if (!formNode(nodeOfA)) continue;
      for (House houseOfB : corners_.roofHouses()) {
        const CellSet nodeOfB = beyondRoof(b, houseOfB);
        if (!formNode(nodeOfB)) continue;
        visit({kLocked,
               corners_,
               endOf(houseOfA, nodeOfA, a),
               endOf(houseOfB, nodeOfB, b),
               {{a, nodeOfA}, {b, nodeOfB}}});
      }
    }
  }

 private:
  DigitSet extras(Cell corner) const { return board_.candidates(corner) - pair_; }
  CellSet beyondRoof(Digit digit, House house) const {
    return board_.places(digit, house) - corners_.roof();
  }

  const Board& board_;
  Rectangle corners_;
  DigitSet pair_;
};

std::optional<Cell> firstOfEither(CellSet preferred, CellSet others) {
  return (preferred.any() ? preferred : others).firstIfAny();
}

// Each P gets one Q and one R at most, and a cell that was a Q is no P.
template <typename Visit>
void forEachBivalueFloor(const Board& board, Visit visit) {
  // Cells are added before any test can skip them, or the loop would meet the same P for ever. Q
  // is kept too, as a trivalue Q may come down to a pair later and would then turn up as P.
  CellSet used;
  while (const std::optional<Cell> p = (board.bivalueCells() - used).firstIfAny()) {
    used |= *p;
    const CellSet withPair = board.cellsWithAll(board.candidates(*p));
    const CellSet bivalues = withPair & board.bivalueCells();
    const CellSet larger = withPair - bivalues;
    const std::optional<Cell> q = firstOfEither(bivalues & floorPartners(*p),
                                                larger & board.trivalueCells() & floorPartners(*p));
    if (!q) continue;
    used |= *q;
    const CellSet across = placesForR(*p, *q);
    // With P and Q both bare, R must have an extra digit: three bare corners would leave S as the
    // one way out, and so no link between two.
    const std::optional<Cell> r =
        firstOfEither(bivalues.contains(*q) ? CellSet() : bivalues & across, larger & across);
    if (!r) continue;
    const Rectangle corners = rectangleAt(orientationOf(*p, *q), *p, *q, *r);
    // R is not chosen anew if S lacks a digit of the pair or has nothing beyond it.
    if (larger.contains(corners.s)) visit(BivalueFloor(board, corners));
  }
}

}  // namespace

// The first end given becomes endB, from which the chain grows, and the second closes it. The
// nodes of the escapes count as cells of the pattern.
AlmostRectangle::AlmostRectangle(NamesView variant, const Rectangle& corners,
                                 const ChainEnd& growing, const ChainEnd& other,
                                 const Escapes& outside)
    : rectangle(corners), escapes(outside) {
  endA = other;
  endB = growing;
  cells = rectangle.corners();
  for (const Escape& escape : escapes) cells.append(escape.node);
  names = variant;
}

void AlmostRectangle::show(const Chain&, Recorder& found) const {
  const CellSet corners = setOf(rectangle.corners());
  found.mark(corners, CellCode::kSecondSet);
  found.highlightCandidates(corners, endB.digit);
  found.highlightCandidates(corners, endA.digit);
  for (const Escape& escape : escapes) found.link(rectangle.s, escape.node.front(), escape.digit);
  for (const Escape& escape : escapes) {
    found.highlightCandidates(setOf(escape.node), escape.digit);
    linkInOrder(escape.node, escape.digit, found);
  }
}

void forEachAlmostRectangle(const Board& board, const Visitor& visit) {
  // Without this, the same floor would be read a second time from Q.
  CellSet usedAsQ;
  for (Cell p : board.trivalueCells()) {
    const CellSet partners = board.cellsWithExactly(board.candidates(p)) & floorPartners(p);
    if (usedAsQ.contains(p) || partners.empty()) continue;
    usedAsQ |= partners.first();
    TrivalueFloor(board, p, partners.first(), visit).visitStarts();
  }
  forEachBivalueFloor(board, [&](const BivalueFloor& floor) {
    if (!floor.isPair()) return floor.visitLoop(visit);
    // The locked chain is the fallback, tried when the roof does not have the two extra digits.
    if (!floor.visitTwoRoofExtras(visit)) floor.visitLocked(endBeyond, visit);
  });
}

void forEachAlmostRectangleLoop(const Board& board, const Visitor& visitLoop,
                                const Visitor& visitLocked) {
  forEachBivalueFloor(board, [&](const BivalueFloor& floor) {
    // Here a bare floor goes straight to the locked chain, with ends made by endLookingBeyond, and
    // the two roof extras are not tried.
    floor.isPair() ? floor.visitLocked(endLookingBeyond, visitLocked) : floor.visitLoop(visitLoop);
  });
}

}  // namespace qelvani::chains
