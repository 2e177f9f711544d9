// Exocets in which a box does the work of the third cross line. They start from a reference line
// whose filled cells crowd into one box, the heavy box, and from the two cross lines through its
// other filled cells. The base lies in line with the heavy box. In the Franken exocet:
//
//   # # # | # . . | # . .     the reference line
//   ------+-|-----+-|----
//         | #     | #         a second line on which both are filled
//   ------+-|-----+-|----
//   B B . | . . . | . . .
//   . . . | T . . | # . .
//   . . . | # . . | T . .

#include "techniques/exotic/base_templates.h"
#include "techniques/exotic/exocet.h"
#include "techniques/exotic/exotic.h"

namespace qelvani::exotic {
namespace {

constexpr NamesView kFrankenNames = {"宫内飞鱼导弹 (p495)", "Franken Junior Exocet"};
constexpr NamesView kMutantNames = {"交叉飞鱼导弹 (p497-2)", "Mutant Junior Exocet"};
constexpr NamesView kSashimiNames = {"宫内退化飞鱼导弹 (p496)", "Franken Sashimi Exocet"};

struct Reference {
  Orientation way;
  CellSet filled;  // On the whole board.
  House line;
  House heavyBox;
  House sparse;  // The cross line with fewer filled cells, if one has.
  House dense;

  int filledIn(House house) const { return (filled & house.cells()).size(); }
  HouseSet filledAt(House crossLine, int chute) const {
    return linesMeeting(way, filled & crossLine.cells()) & way.chuteLines(chute);
  }
  CellSet cells() const { return cellsOf({line, sparse, dense}); }
  // The cells of a chute or a line that are in line with the heavy box.
  CellSet facingHeavyBox(CellSet cells) const {
    return cells & way.transposed().chuteCells(way.crossChuteOf(heavyBox.cells().first()));
  }
};

// Where a form looks for its base and has its targets.
struct Site {
  CellSet lines;
  CellSet segment;
  CellSet targets;
  bool pureBase;  // Whether a base cell must have open digits only, or just one of them.
  NamesView names;
};

std::optional<Reference> referenceOn(const Board& board, House line) {
  const Orientation way = Orientation::along(line);
  const CellSet filled = board.filledCells() & line.cells();
  if (filled.size() != 4 && filled.size() != 5) return {};
  const CellSet lone =
      filled.where([&](Cell cell) { return (filled & way.segment(cell)) == cell; });
  if (lone.size() != 2) return {};

  Reference reference{way,
                      board.filledCells(),
                      line,
                      boxOf((filled - lone).first()),
                      way.crossLine(lone.first()),
                      way.crossLine(lone.last())};
  if (reference.filledIn(reference.sparse) != 3) std::swap(reference.sparse, reference.dense);
  if (reference.filledIn(reference.sparse) != 3) return {};
  return reference;
}

Site pureSite(const Board& board, const Reference& reference, House baseLine, CellSet lines,
              NamesView names) {
  const CellSet segment = reference.facingHeavyBox(baseLine.cells());
  return {lines, segment, targetsOf(board, reference.way, segment.first(), lines), true, names};
}

// The cross lines are filled on different lines in the base chute, and alike in the last.
std::optional<Site> frankenSite(const Board& board, const Reference& reference, int baseChute,
                                int lastChute) {
  const HouseSet a = reference.filledAt(reference.sparse, baseChute);
  const HouseSet b = reference.filledAt(reference.dense, baseChute);
  if (a.size() != 1 || b.size() != 1 || a == b) return {};
  if (reference.filledAt(reference.sparse, lastChute) !=
      reference.filledAt(reference.dense, lastChute)) {
    return {};
  }
  if (reference.filledIn(reference.heavyBox) != 3) return {};
  const House baseLine = (reference.way.chuteLines(baseChute) - a - b).first();
  return pureSite(board, reference, baseLine, reference.cells(), kFrankenNames);
}

// The lines on which cross lines with three and four filled cells are filled. Both have one in the
// single chute. In the double chute the sparse one has one, and the dense one that and another.
struct Spread {
  House sparseSingle;
  House denseSingle;
  House shared;
  House extra;
};

std::optional<Spread> spreadOf(const Reference& reference, int singleChute, int doubleChute) {
  const HouseSet a = reference.filledAt(reference.sparse, singleChute);
  const HouseSet b = reference.filledAt(reference.dense, singleChute);
  const HouseSet shared = reference.filledAt(reference.sparse, doubleChute);
  const HouseSet both = reference.filledAt(reference.dense, doubleChute);
  if (a.size() != 1 || b.size() != 1 || shared.size() != 1 || both.size() != 2) return {};
  if (!both.contains(shared)) return {};
  return Spread{a.first(), b.first(), shared.first(), (both - shared).first()};
}

// The base lies in the single chute, beside a filled cell that gives a third cross line.
std::optional<Site> mutantSite(const Board& board, const Reference& reference, Spread spread) {
  const Orientation way = reference.way;
  // Cross lines that begin like those of a Franken exocet make no mutant.
  if (spread.sparseSingle < spread.shared && spread.shared < spread.extra) return {};
  const HouseSet baseLine =
      way.chuteLines(chuteOfLine(spread.sparseSingle)) - spread.sparseSingle - spread.denseSingle;
  const CellSet beside = reference.filled & reference.facingHeavyBox(cellsOf(baseLine));
  if (baseLine.size() != 1 || beside.size() != 1) return {};

  const House third = way.crossLine(beside.first());
  if (board.isEmpty(crossing(spread.shared, third))) return {};
  if (reference.filledAt(third, chuteOfLine(baseLine.first())) != baseLine) return {};
  return pureSite(board, reference, baseLine.first(), reference.cells() | third.cells(),
                  kMutantNames);
}

// The reference line's gap in the heavy box is a target, and gives a third cross line. The base
// lies in the double chute, beside that line's filled cell.
std::optional<Site> sashimiSite(const Board& board, const Reference& reference, Spread spread) {
  const Orientation way = reference.way;
  const Cell gap = (board.emptyCells(reference.line) & reference.heavyBox.cells()).first();
  const House third = way.crossLine(gap);
  const HouseSet baseLine =
      way.chuteLines(chuteOfLine(spread.shared)) - spread.shared - spread.extra;
  if (spread.sparseSingle != spread.denseSingle) return {};
  if (reference.filledAt(third, chuteOfLine(reference.line)).size() != 2 ||
      reference.filledAt(third, chuteOfLine(spread.sparseSingle)) != spread.sparseSingle ||
      reference.filledAt(third, chuteOfLine(spread.shared)) != baseLine) {
    return {};
  }
  return Site{reference.cells() | third.cells(),
              reference.facingHeavyBox(cellsOf(baseLine)),
              {gap, crossing(spread.extra, reference.sparse)},
              false,
              kSashimiNames};
}

std::optional<Site> siteOf(const Board& board, const Reference& reference, int chute, int other) {
  const bool fullBox = reference.filledIn(reference.line) == 5;
  const int denseCount = reference.filledIn(reference.dense);
  if (denseCount == 3 && fullBox) return frankenSite(board, reference, chute, other);
  if (denseCount != 4) return {};
  const std::optional<Spread> spread = spreadOf(reference, chute, other);
  if (!spread) return {};
  return fullBox ? mutantSite(board, reference, *spread) : sashimiSite(board, reference, *spread);
}

void trySite(const Board& board, Orientation way, const Site& site, Recorder& found) {
  const CellSet cover = board.filledCells() & site.lines;
  const DigitSet open = ~board.valuesIn(cover);
  const CellSet base =
      site.segment & (site.pureBase ? board.cellsWithin(open) : board.cellsWithAny(open));
  if (open.size() != 3 || base.size() != 2 || site.targets.size() != 2) return;
  const DigitSet digits = board.candidatesIn(base);
  if (!forcedInto(board, digits, base, site.targets)) return;

  Exocet exocet(way, base, cover);
  exocet.joinCause(site.targets);
  exocet.keepOnly(site.pureBase ? open : digits, site.targets);
  exocet.name(site.names);
  exocet.record(found);
}

}  // namespace

void findBoxExocets(const Board& board, Recorder& found) {
  found.limitParts(kMostParts);
  for (House line : kLines) {
    const std::optional<Reference> reference = referenceOn(board, line);
    if (!reference) continue;
    const auto [first, second] = otherChutes(chuteOfLine(line));
    std::optional<Site> site = siteOf(board, *reference, first, second);
    if (!site) site = siteOf(board, *reference, second, first);
    if (site) trySite(board, reference->way, *site, found);
    if (found.full()) return;
  }
}

}  // namespace qelvani::exotic
