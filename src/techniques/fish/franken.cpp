// Franken fish: a box serves among the base sets, or among the cover sets. A box whose places lie
// on two cover lines uses up one of them, just as a base line would.
//
//   x x . | . . . | x . .
//   ------+-------+------
//   x x . | . . . | x . .
//   ------+-------+------
//   b . . | . . . | * . .     Two rows and the box (b) need three columns.
//   . b . | . . . | * . .

#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

// The box, if any, that holds no base cell and has its places on both of two cover lines and
// nowhere else. Only the first box along `one` that could be it is tried.
CellSet boxOnCovers(const BaseLines& base, CellSet one, CellSet other) {
  const CellSet onCovers = base.cells(one | other);
  const CellSet firstBox = box(onCovers);
  const CellSet found = box(base.others(one) - firstBox - box(onCovers - firstBox));
  const bool fits = base.has(found & other) && !base.has(found - one - other) && !base.holds(found);
  return fits ? found : CellSet();
}

struct BaseBox {
  CellSet cells;
  CoverPair pair;
};

InlineVector<BaseBox, 6> baseBoxes(const BaseLines& base) {
  InlineVector<BaseBox, 6> found;
  for (const CoverPair& pair : base.pairs()) {
    const CellSet cells = boxOnCovers(base, pair.low, pair.high);
    if (cells.any()) found.push_back({cells, pair});
  }
  return found;
}

CellSet thinCoversBeside(const BaseLines& base, const CoverPair& pair) {
  return joined(base.coversOfWeight(1)) - pair.both();
}

// A base cell on one of two cover lines that might lie in a base box too.
struct InnerFin {
  CellSet cell;
  CellSet cover;
  CellSet otherCover;
};

InnerFin innerFinOn(const BaseLines& base, const CoverPair& pair) {
  const int lowWeight = base.weight(pair.low);
  const int highWeight = base.weight(pair.high);
  if (lowWeight == highWeight && lowWeight == base.size() - 1) {
    for (CellSet line : base) {
      if (base.weight(line) != 2) continue;
      const CellSet cell = base.cells(line & (base.holds(line & pair.low) ? pair.low : pair.high));
      return {cell, base.cross(cell), pair.low};
    }
    return {{}, pair.high, pair.low};
  }

  const CellSet cover = lowWeight == highWeight + 1 ? pair.low : pair.high;
  const CellSet otherCover = pair.both() - cover;
  CellSet passed = box(base.cells(otherCover));
  if (base.size() == 3) passed |= box(base.cells(otherCover - passed));
  const CellSet cell = firstOf(base.cells(cover - passed));
  const bool crowded = base.size() == 2 && base.weight(base.line(cell)) > 2;
  return {crowded ? CellSet() : cell, cover, otherCover};
}

}  // namespace

// The base lines and one box.
void frankenFish(const BaseLines& base, Matches& matches) {
  constexpr NamesView kSwordfish = {"三链列宫内鱼 (p397/8)", "Franken Fish -3 "};
  constexpr NamesView kJellyfish = {"四连列宫内鱼 (p399/400)", "Franken Fish -4"};
  const auto found = baseBoxes(base);
  if (found.empty() || thinCoversBeside(base, found[0].pair).any()) return;
  matches.push_back({.names = base.size() == 2 ? kSwordfish : kJellyfish,
                     .targets = base.others(joined(base.covers()) - found[0].cells),
                     .baseSets = {found[0].cells}});
}

void twoBoxFrankenJellyfish(const BaseLines& base, Matches& matches) {
  const auto found = baseBoxes(base);
  if (found.size() < 2) return;
  matches.push_back(
      {.names = {"四列转置宫内鱼(p400-4)", "Franken Fish -4"},
       .targets = base.others(joined(base.covers()) - found[0].cells - found[1].cells),
       .baseSets = {found[0].cells, found[1].cells}});
}

// One box covers what would take three lightly used cover lines.
void transposedFrankenFish(const BaseLines& base, Matches& matches) {
  constexpr NamesView kSwordfish = {"三链列(转置宫内鱼(p398-3)", "Franken Fish -3 "};
  constexpr NamesView kJellyfish = {"四列转置宫内鱼(p400-3)", "Franken Fish -4"};
  CellSet heavyCovers;
  for (CellSet cover : base.covers()) {
    if (base.weight(cover) >= 3) heavyCovers |= cover;
  }
  const CellSet boxed = base.cells() - heavyCovers;
  if (boxed.size() < 4 || !inOneBox(boxed) || base.crosses(boxed).size() != 3) return;

  int neighboursInOneBand = 0;
  for (int i = 1; i < base.size(); ++i) neighboursInOneBand += base.shareBand(base[i - 1], base[i]);
  if (neighboursInOneBand != 1) return;
  matches.push_back({.names = base.size() == 3 ? kSwordfish : kJellyfish,
                     .targets = base.others(heavyCovers | box(boxed)),
                     .painted = joined(base.lines(base.cells(heavyCovers))),
                     .cause = base.cells(heavyCovers)});
}

// Two lines and a box, with a fin on the third cross line of the box's chute.
void finnedFrankenSwordfish(const BaseLines& base, Matches& matches) {
  const auto found = baseBoxes(base);
  if (found.empty()) return;
  const CoverPair& pair = found[0].pair;
  if (thinCoversBeside(base, pair) != pair.third) return;
  const CellSet fin = base.cells(pair.third);
  matches.push_back({.names = {"三列外鳍宫内鱼(403-1/2)", "Finned Franken Swordfish "},
                     .targets = base.others(box(fin) & pair.both()),
                     .baseSets = {found[0].cells},
                     .fins = fin});
}

// The base box shares a cell with a base line. That cell could serve both at once, so it counts as
// a fin, and only its own cover line is struck.
void innerFinnedFrankenFish(const BaseLines& base, Matches& matches) {
  constexpr NamesView kSwordfish = {"三列内鳍宫内鱼(409) ", "Finned Franken Starfish"};
  constexpr NamesView kJellyfish = {"四列内鳍宫内鱼(410-1/2) ", "Finned Franken Jellyfish "};
  for (const CoverPair& pair : base.pairs()) {
    const InnerFin fin = innerFinOn(base, pair);
    const CellSet home = box(fin.cell);
    if (base.others(home & fin.otherCover).empty() || base.has(home - fin.cover - fin.otherCover)) {
      if (boxOnCovers(base, fin.otherCover, fin.cover).any()) return;
      continue;
    }
    if (base.size() == 3 && (base.count(home) > 3 || base.weight(home) > 1)) return;
    matches.push_back({.names = base.size() == 2 ? kSwordfish : kJellyfish,
                       .targets = base.others(fin.cover - home),
                       .baseSets = {home},
                       .fins = fin.cell});
    return;
  }
}

}  // namespace qelvani::fish
