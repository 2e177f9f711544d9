// Unique rectangles that need only one bivalue corner, the anchor, and the locked rectangle, which
// needs none. In each diagram the anchor is the top left corner.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

constexpr int kMostParts = 9;

constexpr NamesView kThreeCornerBlock{"经典唯一矩形  区块型(p83)", "Unique Rectangle Type 5"};
constexpr NamesView kDiagonalBlock{"经典唯一矩形  区块型(p84-1)", "Unique Rectangle Type 5"};
constexpr NamesView kIncompleteBlock{"残缺唯一矩形  区块型(p101-1)", "Incompleted UR Type 2"};
constexpr NamesView kConjugateRoofs{"经典唯一矩形  共轭对型(p89)", "Unique Rectangle Type 4"};
constexpr NamesView kIncompleteConjugateRoofs{"残缺唯一矩形  共轭对型(p102-1)",
                                              "Incompleted UR Type 4"};
constexpr NamesView kHiddenXWing{"唯一矩形 6 二链列型(p91)", " Hidden Unigne Rectangle 6"};
constexpr NamesView kHidden{"隐性唯一矩形 7(p92)", " Hidden Unigne Rectangle 7"};
constexpr NamesView kBesideAnchor{"其他唯一矩形  (p93)", "Unique Rectangle Oeher Type"};
constexpr NamesView kIncompleteLineBlock{"残缺唯一矩形  区块类型 (p100)", "Incompleted UR Type 2"};
constexpr NamesView kIncompleteXWing{"残缺唯一矩形  共轭对型(p102-2)", "Incompleted UR Type 4"};
constexpr NamesView kIncompleteHidden{"残缺唯一矩形  共轭对型(p103)", "Incompleted UR Type 4"};
constexpr NamesView kLocked{"死锁唯一矩形 区块类型(p105)", "Locked UR Type 2"};

// A bivalue cell, and how the rest of the board stands to its pair of digits.
struct Anchor {
  Anchor(const Board& board, Orientation orientation, Cell bivalue)
      : view(orientation),
        cell(bivalue),
        pair(board.candidates(cell)),
        twins(twinsOf(board, cell)),
        withExtras(board.cellsWithAll(pair) - board.bivalueCells()),
        withOneExtra(withExtras & board.trivalueCells()) {}

  Orientation view;
  Cell cell;
  DigitSet pair;
  CellSet twins;
  CellSet withExtras;
  CellSet withOneExtra;
};

struct Deduction {
  NamesView names;
  CellList cells;
  CellSet targets;
  DigitSet struck;
  DigitSet shown;
  CellSet showingPair;  // Cells that show the anchor's whole pair.
};

//   ab  | abx *     One of the other corners is x, so a cell that sees all three is not.
//   abx | abx *     The far corner may also be ab, ax or bx.
std::optional<Deduction> cornerBlock(const Board& board, const Anchor& anchor) {
  const Orientation view = anchor.view;
  const auto along = (anchor.withOneExtra & view.lineBeyondBox(anchor.cell)).firstIfAny();
  if (!along) return std::nullopt;
  const auto across = (twinsOf(board, *along) & view.crossSegment(anchor.cell)).firstIfAny();
  if (!across) return std::nullopt;
  const Cell far = view.corner(*across, *along);
  const DigitSet farDigits = board.candidates(far);
  if (farDigits.size() < 2 || !farDigits.within(board.candidates(*along))) return std::nullopt;

  const DigitSet extra = board.candidates(*along) - anchor.pair;
  const auto target = (board.cellsWithAny(extra) & (view.segment(far) - far)).firstIfAny();
  if (!target) return std::nullopt;
  const NamesView names = farDigits.size() == 3      ? kThreeCornerBlock
                          : farDigits == anchor.pair ? kDiagonalBlock
                                                     : kIncompleteBlock;
  return Deduction{names, {anchor.cell, *along, *across, far}, *target, extra, extra};
}

//   ab  ab      The roofs are the only places of a on their line,
//   ab+ ab+     so neither is b.
std::optional<Deduction> conjugateRoofs(const Board& board, const Anchor& anchor) {
  const Orientation view = anchor.view;
  const auto twin = (anchor.twins & view.lineCells(anchor.cell)).firstIfAny();
  if (!twin) return std::nullopt;
  const CellSet fitting = board.cellsWithAny(anchor.pair) & cellsWithAtLeast(board, 3);
  const CellSet cross = view.crossCells(anchor.cell);
  const auto roof = firstOf({anchor.withExtras & cross, fitting & cross});
  if (!roof || sameBox(anchor.cell, *twin) == sameBox(anchor.cell, *roof)) return std::nullopt;
  const Cell otherRoof = view.corner(*roof, *twin);
  const CellSet roofs{*roof, otherRoof};
  if (!roofs.within(fitting) || !roofs.intersects(anchor.withExtras)) return std::nullopt;

  const auto locked = anchor.pair.firstWhere(
      [&](Digit digit) { return board.places(digit, view.line(*roof)) == roofs; });
  if (!locked) return std::nullopt;
  return Deduction{roofs.within(anchor.withExtras) ? kConjugateRoofs : kIncompleteConjugateRoofs,
                   {anchor.cell, *twin, *roof, otherRoof},
                   roofs,
                   anchor.pair - *locked,
                   *locked,
                   {anchor.cell, *twin}};
}

// The first digit that has two places on both lines through the far corner. If that corner were
// the other digit, its two neighbours would be this one.
std::optional<Digit> lockedAround(const Board& board, Cell far, DigitSet digits) {
  return digits.firstWhere([&](Digit digit) {
    return isConjugate(board, digit, rowOf(far)) && isConjugate(board, digit, columnOf(far));
  });
}

//   ab  | ab+     With a bivalue far corner, a digit that has no other places on the board
//   ab+ | ab      must take the bivalue diagonal. Otherwise see lockedAround().
std::optional<Deduction> hiddenRectangle(const Board& board, const Anchor& anchor) {
  const Orientation view = anchor.view;
  const auto along = (anchor.withExtras & view.lineBeyondBox(anchor.cell)).firstIfAny();
  const auto across = (anchor.withExtras & view.crossSegment(anchor.cell)).firstIfAny();
  if (!along || !across) return std::nullopt;
  const Cell far = view.corner(*across, *along);
  if (!board.hasAll(far, anchor.pair)) return std::nullopt;
  const CellList cells{anchor.cell, *along, *across, far};

  if (anchor.twins.contains(far)) {
    const DigitSet locked =
        anchor.pair.where([&](Digit digit) { return board.places(digit).size() == 4; });
    if (locked.empty()) return std::nullopt;
    return Deduction{kHiddenXWing, cells, {*along, *across}, locked.last(), locked.last()};
  }
  const auto locked = lockedAround(board, far, anchor.pair);
  if (!locked) return std::nullopt;
  return Deduction{kHidden, cells, far, anchor.pair - *locked, anchor.pair - *locked};
}

//   ab abx | abx+     The far cross line has x only here. If its top cell were a or b,
//      abx | abx+     that digit and x would fill the four cells.
std::optional<Deduction> besideAnchor(const Board& board, const Anchor& anchor) {
  const Orientation view = anchor.view;
  const auto near = (anchor.withOneExtra & view.segment(anchor.cell)).firstIfAny();
  if (!near) return std::nullopt;
  const DigitSet triple = board.candidates(*near);
  const CellSet wider = board.cellsWithAll(triple) - board.trivalueCells();
  const auto otherNear = (twinsOf(board, *near) & view.crossSegment(*near)).firstIfAny();
  const auto far = (wider & view.lineBeyondBox(anchor.cell)).firstIfAny();
  if (!otherNear || !far) return std::nullopt;
  const Cell otherFar = view.corner(*otherNear, *far);
  const Digit extra = (triple - anchor.pair).first();
  if (!wider.contains(otherFar) || !isConjugate(board, extra, view.crossLine(*far))) {
    return std::nullopt;
  }
  return Deduction{
      kBesideAnchor, {anchor.cell, *near, *otherNear, *far, otherFar}, *far, anchor.pair, triple};
}

//   ab  | ab      One roof is x,
//   abx | ax      so the rest of their line is not.
std::optional<Deduction> incompleteLineBlock(const Board& board, const Anchor& anchor) {
  const Orientation view = anchor.view;
  const auto twin = (anchor.twins & view.lineBeyondBox(anchor.cell)).firstIfAny();
  if (!twin) return std::nullopt;
  const auto roof = firstOf({anchor.withOneExtra & view.crossSegment(anchor.cell),
                             anchor.withOneExtra & view.crossSegment(*twin)});
  if (!roof) return std::nullopt;
  const DigitSet extra = board.candidates(*roof) - anchor.pair;
  const Cell otherRoof = view.corner(*roof, sameBox(*roof, *twin) ? anchor.cell : *twin);
  const DigitSet digits = board.candidates(otherRoof);
  if (digits.size() != 2 || digits - anchor.pair != extra) return std::nullopt;
  return Deduction{kIncompleteLineBlock,
                   {anchor.cell, *twin, *roof, otherRoof},
                   board.places(extra.first(), view.line(*roof)) - *roof - otherRoof,
                   extra,
                   extra};
}

//   ab | a+      As the hidden rectangle, but the two
//   a+ | ab+     corners in between need only hold a.
std::optional<Deduction> incompleteHiddenRectangle(const Board& board, const Anchor& anchor) {
  const Orientation view = anchor.view;
  for (CellSet choice : {anchor.twins, anchor.withExtras}) {
    for (Cell far : choice - peers(anchor.cell)) {
      const Cell along = view.corner(anchor.cell, far);
      const Cell across = view.corner(far, anchor.cell);
      if (!sameBox(along, anchor.cell) && !sameBox(along, far)) continue;
      const DigitSet shared = anchor.pair & board.candidates(along) & board.candidates(across);

      if (anchor.twins.contains(far)) {
        const Orientation base = sameBox(along, anchor.cell) ? view : view.transposed();
        const auto locked = shared.firstWhere([&](Digit digit) {
          return isConjugate(board, digit, base.line(anchor.cell)) &&
                 isConjugate(board, digit, base.line(far));
        });
        if (!locked) continue;
        return Deduction{
            kIncompleteXWing, {anchor.cell, far, along, across}, {along, across}, *locked, *locked};
      }
      if (const auto locked = lockedAround(board, far, shared)) {
        return Deduction{kIncompleteHidden,
                         {anchor.cell, far, along, across},
                         far,
                         anchor.pair - *locked,
                         *locked,
                         {anchor.cell, far}};
      }
    }
  }
  return std::nullopt;
}

constexpr std::array kVariants = {cornerBlock,  conjugateRoofs,      hiddenRectangle,
                                  besideAnchor, incompleteLineBlock, incompleteHiddenRectangle};

// Tells whether the run is over: its parts are used up, or it has left a single to be placed.
bool tryAnchor(const Board& board, Orientation view, Cell cell, Recorder& found) {
  Anchor anchor(board, view, cell);
  for (const auto variant : kVariants) {
    const std::optional<Deduction> deduction = variant(board, anchor);
    if (!deduction || !found.strike(deduction->struck, deduction->targets, deduction->cells)) {
      continue;
    }
    found.highlight(setOf(deduction->cells), deduction->shown);
    found.highlight(deduction->showingPair, anchor.pair);
    found.commit(deduction->names, deduction->targets);
    if (found.full() || board.cellsWithCount(1).any()) return true;
    anchor = Anchor(board, view, cell);
  }
  return false;
}

// A digit whose last four places are a rectangle takes one of its diagonals. A corner cannot take
// a second digit if that would force the second digit into the opposite corner too.
void strikeInLockedRectangle(const Board& board, Digit locked, Recorder& found) {
  const CellSet corners = board.places(locked);
  const auto spansTwo = [&](HouseKind kind) { return housesMeeting(kind, corners).size() == 2; };
  if (corners.size() != 4 || !std::ranges::all_of(kHouseKinds, spansTwo)) return;
  const Orientation view =
      sameBox(corners.first(), corners.nth(1)) ? Orientation::rows() : Orientation::columns();

  for (Digit digit : kDigits - locked) {
    if (!corners.within(board.places(digit))) continue;
    for (Cell opposite : corners) {
      const Cell target = (corners - peers(opposite) - opposite).first();
      const CellSet escapes = view.crossCells(opposite) - corners - boxCells(target);
      if (board.places(digit).intersects(escapes)) continue;
      found.strike(digit, target, corners);
      found.highlight(corners, {digit, locked});
      found.commit(kLocked);
      if (found.full()) return;
    }
  }
}

}  // namespace

void findRectangleVariants(const Board& board, Recorder& found) {
  found.limitParts(kMostParts);
  // A find may make new bivalue cells, also before the present one.
  CellSet tried;
  while (const auto anchor = (board.bivalueCells() - tried).firstIfAny()) {
    tried |= *anchor;
    for (Orientation view : kOrientations) {
      if (tryAnchor(board, view, *anchor, found)) return;
    }
  }
  for (Digit digit : kDigits) {
    strikeInLockedRectangle(board, digit, found);
    if (found.full()) return;
  }
}

}  // namespace qelvani::uniqueness
