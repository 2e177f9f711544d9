// Unique rectangles held together by conjugate pairs. One candidate of a corner would force the
// other three corners, one after the other, into the deadly pattern.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

constexpr int kMostParts = 9;

constexpr NamesView kForcingOnePair{"强制 UR+2/1CP (p257)", "Forcing UR+2/1CP"};
constexpr NamesView kForcingTwoPairs{"强制 UR+4/2CP (p258-1)", "Forcing UR+4/2CP"};
constexpr NamesView kForcingThreePairs{"强制 UR+4/3CP (p258-2)", "Forcing UR+4/3CP"};
constexpr NamesView kIncompleteDiagonal{"残缺 UR+2/1CP (p259-1)", "Incompleted UR+2/1CP"};
constexpr NamesView kIncompleteSide{"残缺 UR+2/1CP (p259-2)", "Incompleted UR+2/1CP"};
constexpr NamesView kIncompleteTwoPairs{"残缺 UR+3/1CP (p260-1)", "Incompleted UR+3/1CP"};

// One side of the rectangle: the only two places of a digit, a, on a line.
//
//   start ==a== end
//   side        diagonal
struct Base {
  Orientation view;
  Cell start;
  Cell end;
  Digit digit;

  // Where the corner across from one of the two may lie, for the rectangle to cover two boxes.
  CellSet across(Cell cell) const {
    return sameBox(start, end) ? view.crossBeyondBox(cell) : view.crossSegment(cell) - cell;
  }
};

struct Deduction {
  NamesView names;
  std::array<Cell, 2> otherCorners;
  Candidate struck;
  DigitSet pair;
  CellSet bivalue;  // The corners that are shown as bivalue cells.
  CellSet highlighted;
};

// A corner across from `cell` that holds the pair: a bivalue one, if there is any.
std::optional<Cell> cornerAcross(const Board& board, const Base& base, Cell cell, DigitSet pair) {
  const CellSet fitting = board.cellsWithAll(pair) & base.across(cell);
  return firstOf({fitting & board.bivalueCells(), fitting});
}

// The start is ab. If the side were a, the start would be b, the end a, and the diagonal b.
std::optional<Deduction> throughDiagonal(const Board& board, const Base& base) {
  const DigitSet pair = board.candidates(base.start);
  if (pair.size() != 2) return std::nullopt;
  const auto diagonal = cornerAcross(board, base, base.end, pair);
  if (!diagonal) return std::nullopt;
  const Cell side = base.view.corner(*diagonal, base.start);
  if (!board.hasAll(side, pair)) return std::nullopt;

  const bool complete = board.hasAll(base.end, pair);
  Deduction deduction{kForcingTwoPairs, {*diagonal, side}, {side, base.digit}, pair, base.start};
  if (board.candidateCount(*diagonal) == 2) {
    deduction.names = complete ? kForcingOnePair : kIncompleteDiagonal;
    deduction.bivalue |= *diagonal;
  } else if (!complete || !isConjugate(board, otherThan(base.digit, pair), base.view.line(side))) {
    return std::nullopt;
  }
  deduction.highlighted = CellSet{base.end, side, *diagonal} - deduction.bivalue;
  return deduction;
}

// The start is ab. The side being a and the diagonal being b is deadly, and one implies the other.
std::optional<Deduction> throughSide(const Board& board, const Base& base) {
  const DigitSet pair = board.candidates(base.start);
  if (pair.size() != 2) return std::nullopt;
  const Digit other = otherThan(base.digit, pair);
  const auto side = cornerAcross(board, base, base.start, pair);
  if (!side) return std::nullopt;
  const Cell diagonal = base.view.corner(*side, base.end);
  if (!board.has(diagonal, other)) return std::nullopt;

  if (board.candidateCount(*side) == 2) {
    return Deduction{kIncompleteSide,     {*side, diagonal}, {diagonal, other}, pair,
                     {base.start, *side}, base.end};
  }
  if (!isConjugate(board, other, base.view.line(*side))) return std::nullopt;
  return Deduction{kIncompleteTwoPairs, {*side, diagonal},          {*side, base.digit}, pair,
                   base.start,          {base.end, *side, diagonal}};
}

// If the start were b, conjugate pairs would make the end and the side a, and the diagonal b.
std::optional<Deduction> throughThreePairs(const Board& board, const Base& base) {
  const CellSet onCross = board.places(base.digit, base.view.crossLine(base.start));
  if (onCross.size() != 2 || !onCross.intersects(base.across(base.start))) return std::nullopt;
  const Cell side = otherThan(base.start, onCross);
  const Cell diagonal = base.view.corner(side, base.end);
  if (!board.has(diagonal, base.digit)) return std::nullopt;
  const DigitSet others = (board.candidates(diagonal) - base.digit).where([&](Digit digit) {
    return board.places(digit, base.view.crossLine(base.end)) == CellSet{base.end, diagonal};
  });
  if (others.empty()) return std::nullopt;
  return Deduction{.names = kForcingThreePairs,
                   .otherCorners = {side, diagonal},
                   .struck = {base.start, others.last()},
                   .pair = {base.digit, others.last()},
                   .highlighted = {base.start, base.end, side, diagonal}};
}

void tryBase(const Board& board, const Base& base, Recorder& found) {
  for (const auto variant : {throughDiagonal, throughSide, throughThreePairs}) {
    const std::optional<Deduction> deduction = variant(board, base);
    if (!deduction) continue;
    const auto [third, fourth] = deduction->otherCorners;
    const auto [target, digit] = deduction->struck;
    if (!found.strike(digit, target, {base.start, base.end, third, fourth})) continue;
    found.highlightCandidates(deduction->highlighted, deduction->pair);
    found.mark(deduction->bivalue, CellCode::kBivalue);
    found.commit(deduction->names);
    if (found.full()) return;
  }
}

//   ab  ab  .      One cross line has a only in its floor and its roof. If the other roof were b,
//   ----------     the floor would put a into the first roof. This form is taught where a is
//   ab+ ab+ .      already placed on the third cross line.
//
// The two places of a must be those two cells, not just any two. Strikes reach the board at once,
// so a find of this run may already have struck a from the roof. Then a can have two places on the
// cross line of which the roof is none, and the floor no longer puts a into it.
void tryRoof(const Board& board, Orientation view, CellSet floor, Cell roof, Cell otherRoof,
             Recorder& found) {
  const DigitSet pair = board.candidatesIn(floor);
  const CellSet corners = floor | roof | otherRoof;
  const Cell spare = (view.segment(floor.first()) - floor).first();
  for (auto [linked, target] : {std::pair(roof, otherRoof), std::pair(otherRoof, roof)}) {
    for (Digit digit : board.valuesIn(view.crossCells(spare)) & pair) {
      if (board.places(digit, view.crossLine(linked)) != (corners & view.crossCells(linked)) ||
          !found.strike(pair - digit, target, {floor.first(), floor.last(), roof, otherRoof})) {
        continue;
      }
      found.highlight(corners, pair);
      found.commit();
      if (found.full()) return;
    }
  }
}

void tryFloor(const Board& board, CellSet floor, Recorder& found) {
  const Orientation view = Orientation::along(*sharedLine(floor));
  const DigitSet pair = board.candidatesIn(floor);
  for (auto [first, second] : bothOrders(floor)) {
    const CellSet roofs = board.cellsWithAll(pair) - board.bivalueCells();
    for (Cell roof : view.crossBeyondBox(first) & roofs) {
      const Cell otherRoof = view.corner(roof, second);
      if (roofs.contains(otherRoof)) tryRoof(board, view, floor, roof, otherRoof, found);
      if (found.full()) return;
    }
  }
}

}  // namespace

void findConjugateRectangles(const Board& board, Recorder& found) {
  found.limitParts(kMostParts);
  for (House line : kLines) {
    for (Digit digit : kDigits) {
      if (!isConjugate(board, digit, line)) continue;
      for (auto [start, end] : bothOrders(board.places(digit, line))) {
        tryBase(board, {Orientation::along(line), start, end, digit}, found);
        if (found.full()) return;
      }
    }
  }
}

void findPlacedDigitRectangles(const Board& board, Recorder& found) {
  found.limitParts(kMostParts);
  CellSet tried;
  while (const auto floor = (board.bivalueCells() - tried).firstIfAny()) {
    tried |= *floor;
    const CellSet segments = boxCells(*floor) & (rowOf(*floor).cells() | columnOf(*floor).cells());
    const auto twin = ((twinsOf(board, *floor) & segments) - tried).firstIfAny();
    if (!twin) continue;
    tried |= *twin;
    tryFloor(board, {*floor, *twin}, found);
    if (found.full()) return;
  }
}

}  // namespace qelvani::uniqueness
