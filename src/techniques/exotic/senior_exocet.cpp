// Exocets with only one target in the base's chute. In the senior exocet the second lies far off,
// on a cross line. The sashimi exocet has no second: only one of its base cells can take a digit
// that needs a target, so the other takes the one digit that does not.

#include "techniques/exotic/base_templates.h"
#include "techniques/exotic/cross_triple.h"
#include "techniques/exotic/exotic.h"

namespace qelvani::exotic {
namespace {

constexpr NamesView kSeniorNames = {"高级飞鱼导弹 (p493)", "Senior Exocet "};
constexpr NamesView kSashimiNames = {"退化飞鱼导弹 (p494)", "Sashimi Senior Exocet"};

// The boxes that can hold a base, with the two diagonals of the boxes that they do not line up
// with.
struct BaseBox {
  int box;
  std::array<std::array<int, 2>, 2> diagonals;
};

constexpr std::array<BaseBox, 5> kBaseBoxes = {{{1, {{{6, 8}, {5, 9}}}},
                                                {3, {{{4, 8}, {5, 7}}}},
                                                {7, {{{2, 6}, {3, 5}}}},
                                                {9, {{{2, 4}, {1, 5}}}},
                                                {5, {{{1, 9}, {3, 7}}}}}};

// Of the four digits, two must be placed in both boxes of one diagonal, one in both boxes of the
// other, and one in a single box. A digit on the first diagonal is not looked for on the second.
bool fitsDiagonals(const Board& board, House baseBox, DigitSet digits) {
  const auto row = std::ranges::find(kBaseBoxes, baseBox.number(), &BaseBox::box);
  if (row == kBaseBoxes.end()) return false;
  int doubles = 0;
  for (const auto& [first, second] : row->diagonals) {
    const DigitSet a = board.valuesIn(House::box(first).cells()) & digits;
    const DigitSet b = board.valuesIn(House::box(second).cells()) & digits;
    if (!a.intersects(b)) return false;
    doubles += (a & b).size();
    digits -= a | b;
  }
  return digits.empty() && doubles == 3;
}

// The gap in a line with two cover cells. It lies in the full line's chute, or else in a segment of
// its cross line that is empty throughout.
std::optional<Cell> remoteTarget(const Board& board, const CrossTriple& triple) {
  std::optional<Cell> remote;
  for (House crossLine : triple.crossLines) {
    const auto gap = (board.emptyCells(crossLine) & cellsOf(triple.doubleLines)).firstIfAny();
    if (!gap) continue;
    if (triple.way.chuteOf(*gap) == chuteOfLine(triple.fullLines.first()) ||
        !triple.cover.intersects(triple.way.transposed().segment(*gap))) {
      remote = gap;
    }
  }
  return remote;
}

// The bases that have their box to themselves.
InlineVector<CellSet, 2> loneBases(Orientation way, CellSet cells) {
  InlineVector<CellSet, 2> bases = basesAmong(way, cells);
  if (bases.size() == 2 && sharedBox(bases[0] | bases[1])) bases.clear();
  return bases;
}

void trySenior(const Board& board, const CrossTriple& triple, DigitSet open, CellSet base,
               Recorder& found) {
  const Orientation way = triple.way;
  const CellSet near = targetsOf(board, way, base.first(), triple.cells);
  const std::optional<Cell> remote = remoteTarget(board, triple);
  if (near.size() != 1 || !remote || near.contains(*remote)) return;
  if (way.crossChuteOf(*remote) == way.crossChuteOf(base.first())) return;

  const CellSet targets = near | *remote;
  const auto count = [&](Cell cell) { return board.candidateCount(cell); };
  if (board.candidatesIn(base) != open || count(base.first()) == count(base.last())) return;
  if (!targets.intersects(board.cellsWithAll(open))) return;
  if (count(targets.first()) < open.size() || count(targets.last()) < open.size()) return;
  if (!fitsDiagonals(board, boxOf(base.first()), open)) return;
  if (!forcedInto(board, open, base, targets)) return;

  Exocet exocet(way, base, triple.cover);
  exocet.joinCause(targets);
  exocet.keepOnly(open, targets);
  exocet.name(kSeniorNames);
  exocet.record(found);
}

// `spared` are the cells of all the triple's bases.
void trySashimi(const Board& board, const CrossTriple& triple, DigitSet open, CellSet base,
                CellSet spared, Recorder& found) {
  const CellSet target = targetsOf(board, triple.way, base.first(), triple.cells);
  const DigitSet stray = board.candidatesIn(base) - open;
  if (target.size() != 1 || stray.size() != 1 || !board.candidatesIn(target).contains(open)) return;

  const int box = base.first().box();
  const bool inCorner = box % 2 == 1 && box != 5;
  const CellSet opposite = board.placements(stray.first()) & House::box(10 - box).cells();
  if (!inCorner || opposite.empty() || !forcedInto(board, open, base, target)) return;

  Exocet exocet(triple.way, base, triple.cover);
  exocet.joinCause(target);
  exocet.addWitness(opposite);
  exocet.strike(stray, (commonPeers(base) | target) - spared);
  exocet.name(kSashimiNames);
  exocet.record(found);
}

}  // namespace

void findSeniorExocets(const Board& board, Recorder& found) {
  found.limitParts(kMostParts);
  for (const CrossTriple& triple : crossTriples(board)) {
    const bool sashimi = triple.fullLines.size() == 2;
    const bool senior = triple.fullLines.size() == 1 && triple.doubleLines.size() == 2 &&
                        triple.singleLines.size() == 2;
    const std::optional<int> chute = sashimi || senior ? triple.freeChute() : std::nullopt;
    if (!chute) continue;
    const auto [open, pure, nearPure] = BaseCandidates(board, triple, *chute);
    if (senior ? open.size() != 4 : open.size() != 3 || pure.size() >= 2) continue;

    const auto bases = loneBases(triple.way, senior ? pure : nearPure);
    for (CellSet base : bases) {
      if (senior) {
        trySenior(board, triple, open, base, found);
      } else {
        trySashimi(board, triple, open, base, bases.front() | bases.back(), found);
      }
      if (found.full()) return;
    }
  }
}

}  // namespace qelvani::exotic
