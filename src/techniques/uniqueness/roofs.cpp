// What follows when one of two roofs must take an extra digit.
//
//   ab  ab      Standard: only one roof has extras, so it is neither a nor b.
//   abx aby     Block: both have the same one extra, so the cells that see both lose it.
//               Naked subset: the extras act as one cell xy of the roofs' line.
//               Hidden subset: the roofs have room for only one of a and b.
//               Conjugate: one roof must be a, so neither can be b.

#include "techniques/uniqueness/roofs.h"

#include <fmt/format.h>

#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

struct RoofType {
  NamesView rectangle;
  std::string_view loop;  // Follows the loop's size. The English name is the rectangle's.
  NamesView incomplete;   // For a rectangle with a roof that lacks a digit, if it is named apart.
  bool showsOnlyCandidates = false;
};

constexpr RoofType kStandard{{"经典唯一矩形  标准型(p78)", "Unique Rectangle Type 1"},
                             "唯一矩形  标准型(p106)",
                             {"残缺唯一矩形  标准型(p98)", "Incompleted UR Type 1"}};
constexpr RoofType kBlock{{"经典唯一矩形  区块型(p82)", "Unique Rectangle Type 1"},
                          "唯一矩形  区块型(p82)",
                          {"残缺型- 区块型(p101-2)", "Incompleted UR Type 1"}};
constexpr RoofType kNakedPair{{"数组型-UR+显性对数(p84-2)", "Unique Rectangle Type 2"},
                              "UL+显性对数(p84-2)",
                              {"残缺型-UR+显性对数(p101-2)", "Incompleted UR Type 2"}};
constexpr RoofType kNakedTriple{{"数组型-UR+显性三数(p85)", "Unique Rectangle Type 3"},
                                "UL+显性三数(p85)",
                                {"残缺型-UR+显性三数(p101-2)", "Incompleted UR Type 3"}};
constexpr RoofType kNakedQuadruple{
    .rectangle = {"数组型-UR+显性四数(p86)", "Unique Rectangle Type 4"},
    .loop = "UL+显性四数(p86)",
    .incomplete = {"残缺型-UR+显性四数(p101-2)", "Incompleted UR Type 4"},
    .showsOnlyCandidates = true};
constexpr RoofType kHiddenPair{{"数组型-UR+隐性数对(p87)", "Unique Rectangle Type 3"},
                               "UL+隐性数对(p87)"};
constexpr RoofType kHiddenTriple{{"UR+隐性三数组(p88-1)", "Unique Rectangle Type 3"},
                                 "UL+隐性三数组(p88-1)"};
constexpr RoofType kHiddenQuadruple{
    .rectangle = {"UR+隐性四数组(p88-2)", "Unique Rectangle Type 3"},
    .loop = "UL+隐性四数组(p88-2)",
    .showsOnlyCandidates = true};
constexpr RoofType kConjugate{{"经典唯一矩形  共轭对型(p102-1)", "Incompleted UR Type 4"},
                              "唯一矩形  共轭型(p109)"};

struct Deduction {
  const RoofType* type;
  CellList helpers;  // The cells that join the pattern.
  CellSet targets;
  DigitSet struck;
  DigitSet shown;
};

// The tests for roofs that share a line.
class LineRoofs {
 public:
  LineRoofs(const Board& board, const RoofedPattern& pattern, House line, CellSet& passedOver)
      : board_(board),
        pattern_(pattern),
        passedOver_(passedOver),
        roofs_{pattern.firstRoof, pattern.secondRoof},
        line_(line.cells()),
        box_(boxCells(pattern.firstRoof)),
        firstExtras_(board.candidates(pattern.firstRoof) - pattern.pair),
        secondExtras_(board.candidates(pattern.secondRoof) - pattern.pair) {}

  bool complete() const { return roofs_.within(board_.cellsWithAll(pattern_.pair)); }

  std::optional<Deduction> firstThatFits() {
    if (firstExtras_.empty() || secondExtras_.empty()) return standard();
    if (auto deduction = blockOrNakedSubset()) return deduction;
    if (auto deduction = hiddenSubset()) return deduction;
    return conjugate();
  }

 private:
  CellSet places(Digit digit) const { return board_.places(digit) & line_; }
  CellSet exactly(DigitSet digits) const { return board_.cellsWithExactly(digits); }
  // The first of the digits that has this many places on the line, none in the roofs' box.
  std::optional<Digit> confinedBeyondBox(DigitSet digits, int placeCount) const {
    return digits.firstWhere([&](Digit digit) {
      return places(digit).size() == placeCount && !places(digit).intersects(box_);
    });
  }

  std::optional<Deduction> standard() const {
    if (firstExtras_ == secondExtras_) return std::nullopt;
    const Cell roof = firstExtras_.any() ? pattern_.firstRoof : pattern_.secondRoof;
    return Deduction{&kStandard, {}, roof, pattern_.pair, pattern_.pair};
  }

  std::optional<Deduction> blockOrNakedSubset() const {
    const DigitSet extras = firstExtras_ | secondExtras_;
    const int extraCount = firstExtras_.size() + secondExtras_.size();
    if (extras.size() > 2 || extraCount > (complete() ? 3 : 2)) return std::nullopt;
    if (extras.size() == 1) {
      const CellSet targets = roofs_.within(box_) ? line_ ^ box_ : line_;
      return Deduction{&kBlock, {}, targets - setOf(pattern_.cells), extras, extras};
    }
    if (const auto partner = (exactly(extras) & (line_ - box_)).firstIfAny()) {
      return naked(kNakedPair, {*partner}, extras);
    }
    return largerNakedSubset(firstExtras_.first(), otherThan(firstExtras_.first(), extras));
  }

  // Grows the subset as a chain of cells from the extra x back to the extra y.
  std::optional<Deduction> largerNakedSubset(Digit x, Digit y) const {
    const DigitSet extras{x, y};
    const CellSet free = line_ - passedOver_;
    const CellSet bivalue = free & board_.bivalueCells();
    const CellSet trivalue = free & board_.trivalueCells();
    const CellSet withPair = board_.cellsWithAny(pattern_.pair);
    CellList starts = (bivalue & places(x)) - places(y) - withPair;
    starts.append((trivalue & places(x) & places(y)) - withPair);

    for (Cell start : starts) {
      const Digit z = (board_.candidates(start) - extras).last();
      const CellSet rest = free - start;
      if (const auto end = firstOf({rest & exactly({y, z}), rest & exactly({x, y, z})})) {
        return naked(kNakedTriple, {start, *end}, extras | z);
      }
      const CellSet onward = places(z) - start;
      const CellSet withExtra = board_.cellsWithAny(extras);
      const auto middle = firstOf({(onward & bivalue) - withExtra, onward & trivalue & withExtra});
      if (!middle) continue;
      const Digit w = (board_.candidates(*middle) - extras - z).last();
      const CellSet ends = rest - *middle;
      if (const auto end = firstOf({ends & exactly({y, w}), ends & exactly({y, z, w})})) {
        return naked(kNakedQuadruple, {start, *middle, *end}, {x, y, z, w});
      }
    }
    return std::nullopt;
  }

  Deduction naked(const RoofType& type, const CellList& helpers, DigitSet digits) const {
    return {&type, helpers, line_ - setOf(pattern_.cells) - setOf(helpers), digits, digits};
  }

  std::optional<Deduction> hiddenSubset() {
    if (!complete()) return std::nullopt;
    const DigitSet pair = pattern_.pair;
    const CellSet inner = (line_ & box_) - passedOver_;
    if (const auto third =
            (inner & board_.cellsWithAll(pair) & cellsWithAtLeast(board_, 4)).firstIfAny()) {
      passedOver_ |= *third;
      if (board_.cellsWithAny(pair).intersects((line_ | box_) - passedOver_)) return std::nullopt;
      return Deduction{&kHiddenPair, {*third}, *third, ~pair, pair};
    }

    const auto third =
        ((line_ - box_) & board_.cellsWithAny(pair) & cellsWithAtLeast(board_, 3)).firstIfAny();
    if (!third) return std::nullopt;
    passedOver_ |= *third;
    // One digit is locked in the roofs, so the other is ousted from them.
    for (auto [ousted, locked] : bothOrders(pair)) {
      if ((board_.places(locked) & (line_ | box_)).size() != 2) continue;
      if (places(ousted).size() == 3) return hiddenTriple(*third, ousted);
      if (places(ousted).size() == 4) return hiddenQuadruple(*third, ousted);
    }
    return std::nullopt;
  }

  // The first of the given cells that holds the ousted digit on the line beyond the box. On every
  // rectangle or loop that gets this far it is the third cell. The roofs lie in the box, for guards
  // in two boxes leave a cell of the loop beside the first, which holds the locked digit too.
  // The triple looks among all cells. Beyond the roofs the ousted digit has one place on the line,
  // and that is the third cell. The quadruple looks among the marked cells only. There the digit
  // has two places, and the other may come first, but the third is the only one of them marked.
  std::optional<Cell> holderOf(Digit ousted, CellSet among) const {
    return ((places(ousted) & among) - box_).firstIfAny();
  }

  // Out of the roofs, the ousted digit has one place left on the line: its holder. A digit of the
  // holder with just one place more, beyond the box, takes that place, so both keep only the two.
  std::optional<Deduction> hiddenTriple(Cell third, Digit ousted) const {
    const auto holder = holderOf(ousted, kCells);
    if (!holder) return std::nullopt;
    const auto link = confinedBeyondBox(board_.candidates(*holder) - ousted, 2);
    if (!link) return std::nullopt;
    const auto fourth = (places(*link) - passedOver_).firstIfAny();
    if (!fourth) return std::nullopt;
    return Deduction{&kHiddenTriple,
                     {third, *fourth},
                     CellSet{third, *fourth},
                     kDigits - ousted - *link,
                     pattern_.pair | *link};
  }

  // Out of the roofs, the ousted digit has two places left on the line. A digit of a passed-over
  // holder with three places beyond the box, two of them those, and a digit of the third with two
  // places among the three, fill the three between them.
  std::optional<Deduction> hiddenQuadruple(Cell third, Digit ousted) const {
    const auto holder = holderOf(ousted, passedOver_);
    if (!holder) return std::nullopt;
    const auto link = confinedBeyondBox(board_.candidates(*holder) - ousted, 3);
    if (!link) return std::nullopt;
    const CellSet subset = places(*link);
    const auto fourth = ((subset & places(ousted)) - passedOver_).firstIfAny();
    const auto fifth = (subset - places(ousted)).firstIfAny();
    if (!fourth || !fifth) return std::nullopt;
    const auto last = confinedBeyondBox(board_.candidates(*fifth) - *link, 2);
    if (!last || !places(*last).within(subset)) return std::nullopt;
    const DigitSet kept{ousted, *link, *last};
    return Deduction{&kHiddenQuadruple,
                     {third, *fourth, *fifth},
                     CellSet{third, *fourth, *fifth},
                     ~kept,
                     pattern_.pair | kept};
  }

  std::optional<Deduction> conjugate() const {
    if (!roofs_.within(cellsWithAtLeast(board_, 3))) return std::nullopt;
    const auto locked = pattern_.pair.firstWhere(
        [&](Digit digit) { return (board_.places(digit) & (line_ | box_)) == roofs_; });
    if (!locked) return std::nullopt;
    return Deduction{&kConjugate, {}, roofs_, pattern_.pair - *locked, pattern_.pair};
  }

  const Board& board_;
  const RoofedPattern& pattern_;
  CellSet& passedOver_;
  CellSet roofs_;
  CellSet line_;
  CellSet box_;  // The first roof's.
  DigitSet firstExtras_;
  DigitSet secondExtras_;
};

std::string withSize(const RoofedPattern& loop, std::string_view name) {
  return fmt::format("{} 格{}", loop.cells.size(), name);
}

// Roofs of a loop that share no line can still share their one extra.
bool strikeByDistantRoofs(const Board& board, const RoofedPattern& loop, Recorder& found) {
  const CellSet roofs{loop.firstRoof, loop.secondRoof};
  const DigitSet extras = board.candidatesIn(roofs) - loop.pair;
  if (extras.size() != 1) return false;
  if (!found.strike(extras, commonPeers(roofs) - setOf(loop.cells), loop.cells)) return false;
  found.highlight(setOf(loop.cells), extras);
  return found.commit({withSize(loop, "区块类型(p107)"), withSize(loop, "UL Size Type 2")});
}

}  // namespace

bool strikeByRoofs(const Board& board, const RoofedPattern& pattern, CellSet& passedOver,
                   Recorder& found) {
  constexpr int kMostExtras = 4;
  if ((board.candidates(pattern.firstRoof) - pattern.pair).size() > kMostExtras) return false;
  const std::optional<House> line = sharedLine({pattern.firstRoof, pattern.secondRoof});
  if (!line) return strikeByDistantRoofs(board, pattern, found);

  LineRoofs roofs(board, pattern, *line, passedOver);
  const bool complete = roofs.complete();
  const std::optional<Deduction> deduction = roofs.firstThatFits();
  if (!deduction) return false;
  CellList cells = pattern.cells;
  cells.append(deduction->helpers);
  if (!found.strike(deduction->struck, deduction->targets, cells)) return false;

  const RoofType& type = *deduction->type;
  if (type.showsOnlyCandidates) {
    found.highlightCandidates(setOf(cells), deduction->shown);
  } else {
    found.highlight(setOf(cells), deduction->shown);
  }
  if (pattern.shape == RoofedPattern::Shape::kLoop) {
    return found.commit({withSize(pattern, type.loop), type.rectangle.english});
  }
  const bool namedApart = !complete && !type.incomplete.chinese.empty();
  return found.commit(namedApart ? type.incomplete : type.rectangle);
}

}  // namespace qelvani::uniqueness
