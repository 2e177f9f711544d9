// A board that would be a bivalue universal grave but for two or three wide cells on one line. One
// of their surplus candidates is true, so together these act as one more cell of the line, which
// can make a subset with others. A plain digit is one that is surplus in none of the wide cells.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

constexpr NamesView kNakedPair{"双值格致死法+显性对数(p133)", "BUG Type 3 With Nakcd Pair"};
constexpr NamesView kNakedTriple{"双值格致死法+显性三数(p135)", "BUG Type 3 With Nakcd Triple"};
constexpr NamesView kNakedQuadruple{"双值格致死法+显性四数(p136)",
                                    "BUG Type 3 With Nakcd Quadruple"};
constexpr NamesView kHiddenQuadruple{"双值格致死法+隐性四数(p138)",
                                     "BUG Type 3 With Nidden Quadruple"};
constexpr NamesView kHiddenQuintuple{"双值格致死法+隐性五数(p139)",
                                     "BUG Type 3 With Nidden Quintuple"};
constexpr NamesView kConjugate{"双值格致死法+共轭对型(p141)", "BUG Type 4 "};
constexpr NamesView kAlmostGrave{"双值格致死法+待定 BUG(p142)", "Almost BUG "};

CellList joined(CellSet wideCells, const CellList& helpers) {
  CellList cells = wideCells;
  cells.append(helpers);
  return cells;
}

// Highlights the digits one by one, for a singled-out cell shows the first that it holds.
bool commit(CellSet wideCells, CellSet helpers, const DigitList& shown, NamesView names,
            Recorder& found) {
  for (Digit digit : shown) found.highlightCandidates(wideCells | helpers, digit);
  found.classify(wideCells, ColourClass::kFirst);
  return found.commit(names);
}

class GraveLine {
 public:
  GraveLine(const Board& board, CellSet wideCells, House line, Recorder& found)
      : board_(board), found_(found), wide_(wideCells), line_(line) {
    for (Cell cell : wide_) {
      for (Digit digit : surplusOf(cell)) surplus_.push_back(digit);
    }
    plain_ = ~setOf(surplus_);
  }

  // Whether the board without the surplus really is a grave.
  bool isProven() const {
    Board trial = board_;
    for (Cell cell : wide_) {
      if (!board_.hasAll(cell, surplusOf(cell))) return false;
      trial = narrowed(trial, cell, ~surplusOf(cell));
    }
    return isGrave(trial, trial.emptyCells());
  }

  bool tryNakedSubset() {
    if (!wide_.within(board_.trivalueCells()) || setOf(surplus_).size() != 2) return false;
    const Digit x = surplusInOrder()[0];
    const Digit y = surplusInOrder()[1];
    if (const auto partner = bivalue({x, y})) return naked({*partner}, {x, y}, kNakedPair);

    const DigitSet outside = kDigits.where([&](Digit digit) { return isPairOutside(digit); });
    if (outside.empty()) return false;
    const Digit z = outside.last();
    const auto withX = bivalue({z, x});
    const auto withY = bivalue({z, y});
    if (withX && withY) return naked({*withX, *withY}, {x, y, z}, kNakedTriple);
    if (!withX && !withY) return false;

    const Cell start = withX ? *withX : *withY;
    const Cell middle = otherThan(start, places(z));
    const Digit w = otherThan(z, board_.candidates(middle));
    const auto end = bivalue({w, withX ? y : x});
    return isPairOutside(w) && end && naked({start, middle, *end}, {x, y, z, w}, kNakedQuadruple);
  }

  bool tryHiddenSubset() {
    if (wide_.size() != 3 || wide_.intersects(cellsWithAtLeast(board_, 5))) return false;
    const DigitSet shared = heldByTwo() & plain_;
    if (shared.size() == 2) return tryHiddenQuadruple(shared);
    return shared.size() == 1 && wide_.within(board_.trivalueCells()) &&
           tryHiddenQuintuple(shared.first());
  }

  // One of two cells takes a plain digit that is locked in them, so the other takes a surplus one.
  bool tryConjugatePair() {
    if (wide_.size() != 2 || !wide_.within(board_.cellsWithCount(4)) || !sharedBox(wide_)) {
      return false;
    }
    const auto locked = plain_.firstWhere([&](Digit digit) {
      return (board_.places(digit) & (line_.cells() | boxCells(wide_.first()))) == wide_;
    });
    if (!locked) return false;
    DigitList shown{*locked};
    shown.append(surplus_);
    for (Cell cell : wide_) found_.keepOnly(surplusOf(cell) | *locked, cell, wide_);
    found_.mark(wide_, CellCode::kSingledOut);
    return commit(wide_, {}, shown, kConjugate, found_);
  }

 private:
  CellSet places(Digit digit) const { return board_.places(digit, line_); }
  CellSet placesOutside(Digit digit) const { return places(digit) - wide_; }
  bool isPairOutside(Digit digit) const {
    return places(digit).size() == 2 && !places(digit).intersects(wide_);
  }
  std::optional<Cell> bivalue(DigitSet pair) const {
    return (board_.cellsWithExactly(pair) & (line_.cells() - wide_)).firstIfAny();
  }
  DigitSet heldByTwo() const {
    return kDigits.where([&](Digit digit) { return (places(digit) & wide_).size() == 2; });
  }
  DigitSet surplusOf(Cell cell) const {
    const House cross = Orientation::along(line_).crossLine(cell);
    return kDigits.where([&](Digit digit) { return board_.places(digit, cross).size() == 3; });
  }
  // The surplus digits as they were found; but of three, one that occurs twice comes first.
  DigitList surplusInOrder() const {
    DigitList digits;
    if (surplus_.size() == 3 && surplus_[1] == surplus_[2]) digits.push_back(surplus_[1]);
    for (Digit digit : surplus_) {
      if (!digits.contains(digit)) digits.push_back(digit);
    }
    return digits;
  }

  // Only the surplus digits are struck: the subset's own have no further place on the line.
  bool naked(const CellList& subset, const DigitList& shown, NamesView names) {
    return found_.strike(~plain_, line_.cells() - wide_ - setOf(subset), joined(wide_, subset)) &&
           commit(wide_, setOf(subset), shown, names, found_);
  }

  bool hidden(const CellList& subset, CellSet targets, DigitSet kept, const DigitList& own,
              NamesView names) {
    if (!found_.keepOnly(kept, targets, joined(wide_, subset))) return false;
    DigitList shown = surplusInOrder();
    shown.append(own);
    found_.mark(wide_, CellCode::kSingledOut);
    return commit(wide_, setOf(subset), shown, names, found_);
  }

  // Two plain digits run through the wide cells as a chain, and two more lead out at its ends.
  bool tryHiddenQuadruple(DigitSet shared) {
    if (!wide_.intersects(board_.cellsWithAll(shared))) return false;
    CellList subset;
    DigitList exits;
    for (auto [digit, other] : bothOrders(shared)) {
      const auto end = ((wide_ & places(digit)) - places(other)).firstIfAny();
      if (!end) return false;
      const Digit exit = otherThan(digit, board_.candidates(*end) - surplusOf(*end));
      if (!plain_.contains(exit) || placesOutside(exit).size() != 1) return false;
      exits.push_back(exit);
      subset.append(placesOutside(exit));
    }
    return hidden(subset, setOf(subset), setOf(exits),
                  {shared.first(), shared.last(), exits[0], exits[1]}, kHiddenQuadruple);
  }

  bool tryHiddenQuintuple(Digit shared) {
    const DigitSet others = heldByTwo() - shared;
    if (others.size() != 1) return false;
    const Digit twice = others.first();
    const DigitSet leading = (board_.candidatesIn(wide_ - places(twice)) & plain_) - shared;
    const auto last = ((wide_ & places(twice)) - places(shared)).firstIfAny();
    if (leading.empty() || !last) return false;

    const DigitSet ofLast = board_.candidates(*last) & plain_;
    for (Digit link : ofLast) {
      const auto bridge = (placesOutside(leading.last()) & places(link)).firstIfAny();
      if (!bridge || ofLast.size() != 2) continue;
      const Digit exit = otherThan(link, ofLast);
      if (places(exit).size() != 2 || placesOutside(exit).empty()) continue;
      const Cell target = placesOutside(exit).first();
      return hidden({*bridge, target}, target, exit, {shared, twice, exit, leading.last(), link},
                    kHiddenQuintuple);
    }
    return false;
  }

  const Board& board_;
  Recorder& found_;
  CellSet wide_;
  House line_;
  InlineVector<Digit, 3 * Digit::kCount> surplus_;  // Cell by cell.
  DigitSet plain_;
};

// Three trivalue cells share no line, but a bivalue cell lines up with each. Placing there the
// digit that all four hold would leave a grave.
void tryAlmostGrave(const Board& board, CellSet wideCells, Recorder& found) {
  if (wideCells.size() != 3 || !wideCells.within(board.trivalueCells())) return;
  CellSet linedUp = board.bivalueCells();
  DigitSet common = kDigits;
  for (Cell cell : wideCells) {
    linedUp &= rowOf(cell).cells() | columnOf(cell).cells();
    common &= board.candidates(cell);
  }
  if (linedUp.empty()) return;
  const Cell target = linedUp.first();
  common &= board.candidates(target);
  if (common.empty()) return;

  Board trial = board;
  trial.place(target, common.last());
  if (!isGrave(trial, trial.emptyCells())) return;
  found.strike(common.last(), target, joined(wideCells, {target}));
  found.highlight(wideCells | target, common.last());
  commit(wideCells, {}, {}, kAlmostGrave, found);
}

}  // namespace

void findGraveAlongLine(const Board& board, Recorder& found) {
  constexpr int kFewestEmptyCells = 6;
  const CellSet wideCells = cellsWithAtLeast(board, 3);
  if (wideCells.size() != 2 && wideCells.size() != 3) return;
  const std::optional<House> line = sharedLine(wideCells);
  if (!line) return tryAlmostGrave(board, wideCells, found);
  if (board.emptyCells(*line).size() < kFewestEmptyCells) return;

  GraveLine grave(board, wideCells, *line, found);
  if (!grave.isProven() || grave.tryNakedSubset() || grave.tryHiddenSubset()) return;
  grave.tryConjugatePair();
}

}  // namespace qelvani::uniqueness
