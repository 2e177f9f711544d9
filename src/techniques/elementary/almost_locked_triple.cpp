// The almost locked triple and its fused forms. A base on a line, a segment of that line and some
// cells of the segment's box have as many digits between them as they are cells, and no digit can
// stand among them twice. So each is used: the base's digits leave the rest of the line, and the
// segment's extra digits the rest of the box.
//
//   xy (base) * * | xypq xypq * | * * *      * loses x and y.
//                 | pq   #    # |            # loses p and q.
//
// The base is one bivalue cell or, in a second pass, two cells of a segment with three digits.

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

constexpr std::string_view kEnglishName = "Almost Locked Triple Basic  Type";

// Where a base's line meets another box.
struct Junction {
  CellSet base;
  CellSet segment;
  CellSet inner;      // The segment's cells that have a digit of the base.
  CellSet rest;       // The other cells of the box.
  DigitSet extras;    // The inner cells' other digits.
  DigitSet confined;  // Those that neither the line nor the box has elsewhere.
};

// What the box adds to the pattern.
struct Closure {
  CellSet cells;
  DigitSet boxDigits;
  // An extra digit that the cells lack. It is locked in the segment and leaves the line too.
  DigitSet lineDigit{};
  CellSet moreInner{};
};

// {pq}
std::optional<Closure> byPair(const Board& board, const Junction& junction) {
  const CellSet cells = bivalues(board, junction.extras) & junction.rest;
  if (cells.empty()) return std::nullopt;
  return Closure{cells.first(), junction.extras};
}

// {pr} {qr}
std::optional<Closure> bySplitPair(const Board& board, const Junction& junction) {
  const DigitSet pair = junction.extras - junction.confined;
  const CellSet lows = bivalues(board, pair.first(), pair.last()) & junction.rest;
  const CellSet highs = bivalues(board, pair.last(), pair.first()) & junction.rest;
  if (lows.empty() || highs.empty()) return std::nullopt;
  const Digit joint = board.otherDigit(lows.first(), pair);
  if (!board.has(highs.first(), joint)) return std::nullopt;
  return Closure{{lows.first(), highs.first()}, pair | joint};
}

// The same, but r stays in the box.
std::optional<Closure> bySplitPairSparingJoint(const Board& board, const Junction& junction) {
  std::optional<Closure> closure = bySplitPair(board, junction);
  if (closure) closure->boxDigits = junction.extras;
  return closure;
}

// {pqr} in the segment, and {pqr}
std::optional<Closure> byTwoTriples(const Board& board, const Junction& junction) {
  const CellSet triples = trivalues(board, junction.extras) & junction.rest;
  const CellSet third = triples & junction.segment;
  if (third.empty() || triples == third) return std::nullopt;
  return Closure{
      .cells = (triples - third).first(), .boxDigits = junction.extras, .moreInner = third};
}

// {pqr} in the segment, and {pq}
std::optional<Closure> byTripleAndPair(const Board& board, const Junction& junction) {
  const DigitSet extras = junction.extras;
  const CellSet third = trivalues(board, extras) & junction.rest & junction.segment;
  if (third.empty()) return std::nullopt;
  for (Digit lacked : {extras.last(), extras.nth(1), extras.first()}) {
    const CellSet pairs = bivalues(board, extras - lacked) & junction.rest;
    if (pairs.empty()) continue;
    if ((board.places(lacked) & junction.segment).size() < 2) break;
    return Closure{pairs.first(), extras, lacked, third};
  }
  return std::nullopt;
}

// Two small cells that have the same one digit besides some of p and q.
std::optional<Closure> byFusion(const Board& board, const Junction& junction) {
  const DigitSet extras = junction.extras;
  const CellSet small = cellsWithAtMostThree(board) & board.cellsWithAny(extras) & junction.rest;
  if (small.size() < 2) return std::nullopt;
  const CellSet cells{small.first(), small.nth(1)};
  const DigitSet held = board.candidatesIn(cells);
  const DigitSet joint = held - extras;
  if (joint.size() != 1 || !board.cellsWithAll(joint).contains(cells)) return std::nullopt;
  const std::optional<Digit> lacked = (extras - held).firstIfAny();
  if (!lacked || !board.places(*lacked).contains(junction.segment)) return std::nullopt;
  return Closure{cells, extras, *lacked};
}

struct Counts {
  int base;
  int inner;
  int extras;
  int confined;

  bool operator==(const Counts&) const = default;
};

struct Variant {
  Counts counts;
  std::optional<Closure> (*close)(const Board&, const Junction&);
  std::string_view name;
};

// The first that closes is taken.
constexpr std::array<Variant, 7> kVariants = {{
    {{1, 2, 2, 0}, byPair, "融合待定 基本构型(153) "},
    {{1, 2, 2, 0}, bySplitPair, "融合待定 拓展构型(Quv08-3)"},
    {{1, 2, 3, 0}, byTwoTriples, "融合待定 拓展构型(154)"},
    {{1, 2, 3, 0}, byTripleAndPair, "融合待定 拓展构型((Quv08-2)"},
    {{1, 3, 3, 0}, byFusion, "融合待定 区块融合(p155-2)"},
    {{2, 3, 3, 1}, bySplitPair, "融合待定 拓展型(Quv08-4)(双组)"},
    {{2, 2, 2, 0}, bySplitPairSparingJoint, "融合待定 拓展型(Quv08-5)(双组)"},
}};

class Search {
 public:
  Search(const Board& board, Recorder& found) : board_(board), found_(found) {}

  void run() {
    tryEveryBase();
    if (inSecondPass_) return;
    inSecondPass_ = true;
    turns_ = {};
    tryEveryBase();
  }

 private:
  void tryEveryBase() {
    while (const std::optional<Cell> cell = turns_.next(
               board_.bivalueCells() | (inSecondPass_ ? board_.trivalueCells() : CellSet()))) {
      for (Orientation along : kOrientations) {
        const CellSet base = inSecondPass_ ? withPartner(*cell, along) : *cell;
        if (base.empty()) break;
        for (House box : boxesOn(along.line(*cell)) - boxOf(*cell)) {
          if (found_.full()) return;
          tryJunction(base, along.line(*cell), box);
        }
      }
    }
  }

  // The cell and the first of its segment with which it has three digits; else nothing.
  CellSet withPartner(Cell cell, Orientation along) const {
    const CellSet others =
        (board_.bivalueCells() | board_.trivalueCells()) & (along.segment(cell) - cell);
    for (Cell partner : others) {
      if (board_.candidatesIn({cell, partner}).size() == 3) return {cell, partner};
    }
    return {};
  }

  std::optional<Junction> junctionOf(CellSet base, House line, House box) const {
    const DigitSet baseDigits = board_.candidatesIn(base);
    const CellSet segment = line.cells() & box.cells();
    const CellSet inner = board_.cellsWithAny(baseDigits) & segment;
    const DigitSet extras = board_.candidatesIn(inner) - baseDigits;
    if (inner.size() < 2 || extras.size() < inner.size() || extras.size() > 3) return std::nullopt;
    const DigitSet confined = extras - board_.candidatesIn(cellsOf({line, box}) - inner);
    const bool promising = inner.size() == 3
                               ? confined.size() <= 1
                               : base.size() == 1 || board_.trivalueCells().contains(base);
    if (!promising) return std::nullopt;
    return Junction{base, segment, inner, box.cells() - inner, extras, confined};
  }

  void tryJunction(CellSet base, House line, House box) {
    const std::optional<Junction> junction = junctionOf(base, line, box);
    if (!junction) return;
    turns_.pass(base);
    const Counts counts{base.size(), junction->inner.size(), junction->extras.size(),
                        junction->confined.size()};
    for (const Variant& variant : kVariants) {
      if (variant.counts != counts) continue;
      const std::optional<Closure> closure = variant.close(board_, *junction);
      if (!closure) continue;
      // A third digit on the line starts the second pass, with the bases that are left.
      inSecondPass_ |= closure->lineDigit.any();
      record(*junction, *closure, line, variant.name);
      return;
    }
  }

  void record(const Junction& junction, const Closure& closure, House line, std::string_view name) {
    const CellSet onLine = junction.base | junction.inner | closure.moreInner;
    const CellSet pattern = onLine | closure.cells;
    const DigitSet lineDigits = board_.candidatesIn(junction.base) | closure.lineDigit;
    found_.strike(lineDigits, line.cells() - pattern, pattern);
    found_.strike(closure.boxDigits, junction.rest - pattern, pattern);
    if (!found_.hasStrikes()) return;
    found_.highlight(onLine, lineDigits);
    found_.highlight(junction.inner, junction.confined);
    found_.commit({name, kEnglishName});
  }

  const Board& board_;
  Recorder& found_;
  Turns turns_;
  bool inSecondPass_ = false;
};

}  // namespace

void findAlmostLockedTriples(const Board& board, Recorder& found) {
  found.limitParts(9);
  Search(board, found).run();
}

}  // namespace qelvani::elementary
