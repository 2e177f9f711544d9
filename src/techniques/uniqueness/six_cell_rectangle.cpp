// The extended rectangle of six cells: two cross lines through three boxes. If both held the same
// three digits there, they could exchange them. So a roof takes an extra digit.
//
//   ab  ab      the floor
//   -------
//   az  az      the middle; or abz abz
//   -------
//   bz+ bz+     the roofs
//
// The roofs are then judged much like those of a unique rectangle, but by tests of their own.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

constexpr std::string_view kSubsetType = "Unique Rectangle Type 3";
constexpr NamesView kBlock{"拓展唯一环  区块型(p82)", "Unique Rectangle Type 2"};
constexpr NamesView kNakedPair{"数组型-UR+显性对数(p84-2)", kSubsetType};
constexpr NamesView kNakedTriple{"数组型-UR+显性三数(p85)", kSubsetType};
constexpr NamesView kNakedQuadruple{"数组型-UR+显性四数(p86)", kSubsetType};
constexpr NamesView kHiddenPair{"数组型-UR+隐性数对(p87)", kSubsetType};
constexpr NamesView kTrivalueHiddenTriple{"XR+隐性三数组(p114-2)",
                                          "Extended Rectangles XR Size 6-3"};
constexpr NamesView kHiddenTriple{"UR+隐性三数组(p88-1)", kSubsetType};
constexpr NamesView kConjugate{"拓展唯一环  共轭对型(p89)", "Unique Rectangle Type 4"};

// Both cells hold both digits and have at least three candidates, since roofsOver takes them from
// such cells. They share a line and a box, because the floor and its twin lie in one segment and
// the roofs lie on the cross lines of those two.
struct Roofs {
  Cell first;
  Cell second;
  Digit floorDigit;
  Digit middleDigit;
};

struct Deduction {
  NamesView names;
  CellList helpers;  // The cells that join the pattern.
  CellSet targets;
  DigitSet struck;
  // Serves the highlight alone and can differ from what is struck: a conjugate shows the locked
  // digit and strikes the other.
  DigitSet shown;
};

class RoofTests {
 public:
  RoofTests(const Board& board, Orientation view, const Roofs& roofs)
      : board_(board),
        roofs_(roofs),
        cells_{roofs.first, roofs.second},
        pair_{roofs.floorDigit, roofs.middleDigit},
        line_(view.lineCells(roofs.first)),
        box_(boxCells(roofs.first)),
        besideHiddenTriple_(roofs.middleDigit) {}

  // The order matters. A block or naked subset that would strike nothing gives way to the later
  // tests, and the search for a larger naked subset can change what a hidden triple shows, so it
  // has to run first.
  std::optional<Deduction> firstThatFits() {
    if (auto deduction = blockOrNakedSubset(); deduction && strikesAny(*deduction)) {
      return deduction;
    }
    if (auto deduction = hiddenSubset()) return deduction;
    return conjugate();
  }

 private:
  CellSet places(Digit digit) const { return board_.places(digit) & line_; }
  CellSet exactly(DigitSet digits) const { return board_.cellsWithExactly(digits) & line_; }
  DigitSet extrasOf(Cell cell) const { return board_.candidates(cell) - pair_; }
  bool strikesAny(const Deduction& deduction) const {
    return board_.cellsWithAny(deduction.struck).intersects(deduction.targets);
  }

  std::optional<Deduction> blockOrNakedSubset() {
    // With three candidates each, a roof has exactly one extra, so the two have one or two
    // different extras between them.
    if (!cells_.within(board_.trivalueCells())) return std::nullopt;
    const DigitSet extras = board_.candidatesIn(cells_) - pair_;
    if (extras.size() == 1) {
      return Deduction{kBlock, {}, (line_ | box_) - cells_, extras, extras | roofs_.middleDigit};
    }
    const auto partner = exactly(extras).firstIfAny();
    if (!partner) return largerNakedSubset(extras);
    // If the line beyond the box, the partner aside, holds neither extra, the pair is dropped.
    // Larger naked subsets are then not sought, and the hidden tests come next.
    if (!board_.cellsWithAny(extras).intersects(line_ - box_ - *partner)) return std::nullopt;
    return naked(kNakedPair, {*partner}, extras);
  }

  // Grows the subset as a chain of cells from one extra back to the other.
  std::optional<Deduction> largerNakedSubset(DigitSet extras) {
    const CellSet bivalue = board_.bivalueCells() & line_;
    const auto start = (bivalue & board_.cellsWithOneOf(extras)).firstIfAny();
    if (!start) return std::nullopt;
    const DigitSet third = extrasOf(*start) - extras;
    // Stays changed even when no naked subset comes of it, and is empty if the start's other digit
    // belongs to the pair.
    besideHiddenTriple_ = third;
    if (third.empty()) return std::nullopt;
    // With extras 4 and 5 and a start of {4, 6}, this gives {5, 6}. An end with just those two
    // makes a triple of 4, 5 and 6, the roofs counting as one cell.
    const DigitSet closing = extras ^ board_.candidates(*start);
    if (const auto end = (exactly(closing) - box_).firstIfAny()) {
      return naked(kNakedTriple, {*start, *end}, extras | third);
    }

    // The chain goes on through the third digit. After {4, 6}, a middle of {6, 7} makes 7 the
    // fourth digit, and the end is {4, 5, 7} or else 7 with the first roof's extra.
    const auto middle = ((bivalue & board_.cellsWithAny(third)) - *start).firstIfAny();
    if (!middle) return std::nullopt;
    const DigitSet fourth = extrasOf(*middle) - extras - third;
    if (fourth.empty()) return std::nullopt;
    const auto end = firstOf({exactly(extras | fourth), exactly(extrasOf(roofs_.first) | fourth)});
    if (!end) return std::nullopt;
    return naked(kNakedQuadruple, {*start, *middle, *end}, extras | third | fourth);
  }

  Deduction naked(NamesView names, const CellList& helpers, DigitSet digits) const {
    return {names, helpers, line_ - cells_ - setOf(helpers), digits, digits};
  }

  std::optional<Deduction> hiddenSubset() const {
    const CellSet withBoth = (board_.cellsWithAll(pair_) & line_) - cells_;
    const CellSet withOne = board_.cellsWithOneOf(pair_) & line_;
    // The roofs hold both digits, so they are in neither set. One of the pair is forced into a
    // further cell only if the line has just one such cell.
    if ((withBoth | withOne).size() != 1) return std::nullopt;
    const Cell third = (withBoth | withOne).first();
    const int count = board_.candidateCount(third);
    if (withOne.any()) return count >= 3 ? hiddenTriple(third) : std::nullopt;

    // The pair alone may not fill the roofs, so one of its digits goes to the third cell, which
    // loses its other candidates. With four or more, that is at least two.
    if (box_.contains(third) && count >= 4) {
      return Deduction{kHiddenPair, {third}, third, ~pair_, pair_};
    }
    if (!box_.contains(third) && (cells_ | third).within(board_.trivalueCells())) {
      return Deduction{kTrivalueHiddenTriple, {third}, third, ~pair_, pair_};
    }
    return std::nullopt;
  }

  // One digit is locked in the roofs, and ousts the other into the third cell.
  std::optional<Deduction> hiddenTriple(Cell third) const {
    // For the pair 2 and 3 and a third cell {3, 5, 8}, the 3 must go there. If 5 has one other
    // place on the line, it goes to that place, so 8 leaves the third cell and the other cell
    // keeps at most 3 and 5.
    const auto link = extrasOf(third).firstWhere([&](Digit d) { return places(d).size() == 2; });
    if (!link || places(*link).intersects(box_)) return std::nullopt;
    const DigitSet kept = (board_.candidates(third) & pair_) | *link;
    return Deduction{kHiddenTriple,
                     {third, otherThan(third, places(*link))},
                     places(*link),
                     ~kept,
                     kept | besideHiddenTriple_};
  }

  std::optional<Deduction> conjugate() const {
    if (extrasOf(roofs_.first) == extrasOf(roofs_.second)) return std::nullopt;
    for (Digit locked : {roofs_.floorDigit, roofs_.middleDigit}) {
      // If 2 of the pair 2 and 3 has no place on the line but the roofs, one roof is 2. A 3 in the
      // other would complete the deadly pattern, so both lose 3.
      if (places(locked) == cells_) {
        return Deduction{kConjugate, {}, cells_, pair_ - locked, locked};
      }
    }
    return std::nullopt;
  }

  const Board& board_;
  Roofs roofs_;
  CellSet cells_;
  DigitSet pair_;
  CellSet line_;
  CellSet box_;
  // Shown with a hidden triple: the middle digit, or the one a naked triple was sought with.
  DigitSet besideHiddenTriple_;
};

// Seeks the roofs in the box that holds neither floor nor middle. For a floor {1, 2}, a middle {1,
// 3} gives middle digit 3 and floor digit 2. A middle {1, 2, 3} lets 1 or 2 be the floor digit.
std::optional<Roofs> roofsOver(const Board& board, Orientation view, Cell floor, Cell twin,
                               Cell middle) {
  const DigitSet floorPair = board.candidates(floor);
  const DigitSet middleDigits = board.candidates(middle);
  // There is one such digit, because the caller passes middles with two candidates, one of them
  // the floor's, or with three that include both of the floor's.
  const Digit middleDigit = (middleDigits - floorPair).last();
  const CellSet open = board.places(middleDigit) & cellsWithAtLeast(board, 3);
  for (Digit floorDigit : middleDigits.size() == 2 ? floorPair - middleDigits : floorPair) {
    const CellSet fitting = open & board.places(floorDigit);
    const auto roof = (fitting & (view.crossBeyondBox(floor) - boxCells(middle))).firstIfAny();
    if (!roof) continue;
    const Cell otherRoof = view.corner(*roof, twin);
    if (!fitting.contains(otherRoof)) break;
    return Roofs{*roof, otherRoof, floorDigit, middleDigit};
  }
  return std::nullopt;
}

bool tryMiddle(const Board& board, Orientation view, Cell floor, Cell twin, Cell middle,
               Recorder& found) {
  const Cell otherMiddle = view.corner(middle, twin);
  if (board.candidates(otherMiddle) != board.candidates(middle)) return false;
  const std::optional<Roofs> roofs = roofsOver(board, view, floor, twin, middle);
  if (!roofs) return false;
  const std::optional<Deduction> deduction = RoofTests(board, view, *roofs).firstThatFits();
  if (!deduction) return false;

  CellList evidence{roofs->first, roofs->second};
  evidence.append(deduction->helpers);
  CellList cause{floor, twin, middle, otherMiddle, roofs->first, roofs->second};
  cause.append(evidence);
  // If the strike reports false, the attempt ends before any highlight or commit, and the search
  // goes on with the next middle.
  if (!found.strike(deduction->struck, deduction->targets, cause)) return false;
  found.highlight(setOf(evidence), deduction->shown);
  return found.commit(deduction->names);
}

}  // namespace

void findSixCellRectangle(const Board& board, Recorder& found) {
  for (Cell floor : board.bivalueCells()) {
    const DigitSet pair = board.candidates(floor);
    for (Orientation view : kOrientations) {
      const auto twin = (twinsOf(board, floor) & view.segment(floor)).firstIfAny();
      if (!twin) continue;
      // Middles with two candidates are tried before those with three. A middle may lie in either
      // of the other two boxes, which leaves the last one for the roofs.
      for (CellSet middles : {board.bivalueCells() & board.cellsWithOneOf(pair),
                              board.trivalueCells() & board.cellsWithAll(pair)}) {
        for (Cell middle : view.crossBeyondBox(floor) & middles) {
          if (tryMiddle(board, view, floor, *twin, middle, found)) return;
        }
      }
    }
  }
}

}  // namespace qelvani::uniqueness
