// Unsaturated fish of five base sets on three to five base lines. They spread over seven or eight
// cover lines, and hold because a true target would leave a ring of places that cannot be filled.

#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

constexpr std::string_view kUnsaturated = "Unsaturated Jellyfish";

// Seven cover lines that fall three, two and two over the chutes, with these weights.
struct Spread {
  CellSet full;
  CellSet first;
  CellSet second;
};

std::optional<Spread> spreadOf(const BaseLines& base, const Counts& full, const Counts& first,
                               const Counts& second) {
  const CellSet fullChute = base.chuteWeighing(full);
  if (fullChute.empty()) return std::nullopt;
  const Houses sides = base.chutesWith(2);
  if (sides.size() != 2) return std::nullopt;
  for (int i : {0, 1}) {
    if (base.weights(sides[i]) == first && base.weights(sides[1 - i]) == second) {
      return Spread{fullChute, sides[i], sides[1 - i]};
    }
  }
  return std::nullopt;
}

// Whether the first base cells of two lines, outside the skipped area, are on different covers.
bool diverge(const BaseLines& base, CellSet one, CellSet other, CellSet skipped) {
  return base.cross(base.cells(one - skipped)) != base.cross(base.cells(other - skipped));
}

// A full chute of four base lines. In each of two boxes, one line has a single base cell, on the
// same cover line, and one has a pair on the other two. The third box has its places on those two.
//
//   x . .     . x x     . b .
//   . x x     x . .     . . b
struct Crossing {
  std::array<CellSet, 2> singleLines;
  std::array<CellSet, 2> pairLines;
  CellSet baseBox;
};

std::optional<Crossing> crossingIn(const BaseLines& base, CellSet full) {
  Crossing found;
  for (int half : {0, 1}) {
    CellSet single = base[2 * half];
    CellSet pair = base[2 * half + 1];
    if (base.weight(single & full) != 1) std::swap(single, pair);
    if (base.weight(single & full) != 1 || base.weight(pair & full) != 2) return std::nullopt;
    found.singleLines[half] = single;
    found.pairLines[half] = pair;
  }
  const CellSet singleCover = base.cross(base.cells(found.singleLines[0] & full));
  if (!base.holds(found.singleLines[1] & singleCover)) return std::nullopt;

  found.baseBox = full - base.band(base[0]) - base.band(base[2]);
  if (base.has(found.baseBox & singleCover) ||
      base.crosses(base.places(found.baseBox)).size() != 2) {
    return std::nullopt;
  }
  return found;
}

bool bothDiverge(const BaseLines& base, const Crossing& crossing, CellSet skipped) {
  return diverge(base, crossing.singleLines[0], crossing.singleLines[1], skipped) &&
         diverge(base, crossing.pairLines[0], crossing.pairLines[1], skipped);
}

}  // namespace

// A crossing, and a box with a single base cell, whose cover line is struck in its other box.
void crossedStarfish(const BaseLines& base, Matches& matches) {
  const std::optional<Spread> spread = spreadOf(base, {2, 2, 2}, {2, 2}, {2, 2});
  if (!spread) return;
  const std::optional<Crossing> crossing = crossingIn(base, spread->full);
  if (!crossing) return;

  CellSet line = crossing->singleLines[0];
  if (base.weight(line) != 2) line = crossing->singleLines[1];
  if (base.weight(line) != 2) return;
  const CellSet loneBox = box(line - spread->full - box(base.cells(line - spread->full)));
  if (base.weight(loneBox) != 1) return;
  const CellSet cover = base.cross(base.cells(loneBox));
  const CellSet targetBox = box(base.cells(cover - loneBox));
  if (!bothDiverge(base, *crossing, spread->full | loneBox | targetBox)) return;
  matches.push_back({.names = {"五连列不饱和鱼  p(444)", "Unsaturated Starfish"},
                     .targets = base.others(targetBox & cover),
                     .baseSets = {crossing->baseBox}});
}

// A crossing, and two cover lines of one chute, each lying in one box and struck in the other's.
void crossedSiameseStarfish(const BaseLines& base, Matches& matches) {
  const Counts lengths = base.lengths();
  if (sorted(lengths) != Counts{3, 3, 4, 4} || lengths[0] == lengths[1]) return;
  const std::optional<Spread> spread = spreadOf(base, {2, 2, 2}, {2, 2}, {2, 2});
  if (!spread) return;
  const std::optional<Crossing> crossing = crossingIn(base, spread->full);
  if (!crossing) return;

  for (CellSet twinChute : {spread->first, spread->second}) {
    const Houses twins = base.covers(twinChute);
    const Houses ring = base.covers(~(spread->full | twinChute));
    const CellSet low = base.cells(twins[0]);
    const CellSet high = base.cells(twins[1]);
    if (!inOneBox(low) || !inOneBox(high) || box(low) == box(high)) continue;
    if (inOneBox(base.cells(ring[0])) || inOneBox(base.cells(ring[1]))) continue;
    if (!bothDiverge(base, *crossing, spread->full | twinChute)) continue;
    matches.push_back({.names = {"五连列不饱和鱼  p(448)", kUnsaturated},
                       .targets = base.others((box(low) & twins[1]) | (box(high) & twins[0])),
                       .baseSets = {crossing->baseBox}});
  }
}

// Five lines, three of them in the middle band. The two heavy cover lines of the full chute are
// struck, one in the first band and one in the last.
void fiveLineSiameseStarfish(const BaseLines& base, Matches& matches) {
  if (base.lengths() != Counts{3, 3, 3, 4, 3}) return;
  const std::optional<Spread> spread = spreadOf(base, {1, 3, 4}, {1, 3}, {2, 2});
  if (!spread) return;
  const CellSet top = base[0];
  const CellSet bottom = base[4];
  const CellSet heavy = base.coverOfWeight(3, spread->full);
  const CellSet heaviest = base.coverOfWeight(4, spread->full);

  const CellSet start = base.cells(base.coverOfWeight(1, spread->full));
  const CellSet startLine = base.line(start);
  if (base.weight(box(start) & heavy) != 2 || base.weight(box(start) & heaviest) != 2) return;
  if (!base.holds(startLine & heavy) || base.holds(startLine & heaviest)) return;
  if (!base.holds(bottom & heavy)) return;

  const CellSet side = base.cells(base.coverOfWeight(1, spread->first));
  const CellSet sideCover = base.coverOfWeight(3, spread->first);
  if (base.holds(base.line(side) & heavy) || !base.holds(base.line(side) & heaviest)) return;
  const CellSet sideEnd = firstOf(base.cells(base.line(side) - box(start) - box(side)));
  if (!base.holds(bottom & base.cross(base.cells(startLine & box(sideEnd))))) return;
  if (!base.holds(top & base.cross(sideEnd)) || !base.holds(top & sideCover)) return;
  if (base.weight(sideCover & box(side)) != 2) return;
  matches.push_back(
      {.names = {"五连列不饱和鱼  p(445)", kUnsaturated},
       .targets = base.others((base.band(bottom) & heaviest) | (base.band(top) & heavy))});
}

// Five lines. The middle one has two places, on the heaviest cover line and on the one struck.
void fiveLineRingStarfish(const BaseLines& base, Matches& matches) {
  if (base.lengths() != Counts{4, 4, 2, 3, 2}) return;
  const std::optional<Spread> spread = spreadOf(base, {2, 2, 4}, {1, 2}, {2, 2});
  if (!spread) return;
  const CellSet heaviest = base.coverOfWeight(4);
  const CellSet cover = base.coverOfWeight(2, spread->first);
  if (!base.holds(base[2] & heaviest) || !base.holds(base[2] & cover)) return;
  const CellSet targetBox = box(base.cells(base[0] & cover));
  if (!base.holds((targetBox & base[1]) - cover)) return;

  for (CellSet rung : base.covers(spread->second)) {
    const CellSet ends = base.cells(rung);
    if (inOneBox(ends)) return;
    const CellSet skipped = targetBox | spread->second | heaviest;
    if (!diverge(base, base.line(ends), base.line(secondOf(ends)), skipped)) return;
  }
  matches.push_back({.names = {"五连列不饱和鱼  p(449-1)", kUnsaturated},
                     .targets = base.others(targetBox & cover)});
}

// Four lines and one of their own cover lines, whose two base cells are inner fins.
void finnedCrossStarfish(const BaseLines& base, Matches& matches) {
  if (base.lengths() != Counts{4, 4, 3, 4}) return;
  const std::optional<Spread> spread = spreadOf(base, {2, 2, 2}, {2, 3}, {2, 2});
  if (!spread) return;
  const CellSet cover = base.coverOfWeight(3);
  const CellSet stacked = base.cells(spread->first - cover);
  const CellSet targetBox = box(stacked);
  if (!inOneBox(stacked) || base.weight(cover - targetBox) < 2) return;
  if (!firstOf(base.cells(cover & targetBox)).intersects(base[1])) return;
  for (CellSet rung : base.covers(spread->second)) {
    if (inOneBox(base.cells(rung))) return;
  }

  const CellSet upperFin = base.cells(base[1] & spread->full);
  const CellSet stem = base.cross(upperFin);
  const CellSet pair = base.cells(base[0] & spread->full);
  if (upperFin.size() != 1 || pair.size() != 2 || pair.intersects(stem)) return;
  if (base.weight((base[3] & spread->full) - stem) != 2) return;
  const CellSet lowerFin = base.cells(base[2] & stem);
  if (base.count(stem) != 4 || base.has(stem - box(upperFin) - box(lowerFin))) return;
  matches.push_back({.names = {"五连列不饱和鱼  p(449-3)", kUnsaturated},
                     .targets = base.others(targetBox & cover),
                     .baseSets = {stem},
                     .fins = base.cells(stem)});
}

// Four lines on eight covers, and the ninth cross line. Its two places in the last band lead along
// their lines to the targets.
void eightCoverStarfish(const BaseLines& base, Matches& matches) {
  if (base.lengths() != Counts{4, 3, 3, 4}) return;
  const CellSet lightChute = base.chuteWeighing({1, 1, 2});
  const CellSet heavyChute = base.chuteWeighing({1, 2, 4});
  if (lightChute.empty() || heavyChute.empty()) return;
  const CellSet topTwo = base[0] | base[1];
  const CellSet cover = base.coverOfWeight(2, lightChute);
  if (base.weight(cover & topTwo) != 2 || base.weight(base[3] & lightChute) != 2) return;
  if (!base.holds(base[2] & base.coverOfWeight(1, heavyChute))) return;
  if (base.weight(base.coverOfWeight(2, heavyChute) & topTwo) != 2) return;

  const CellSet stemChute = ~(lightChute | heavyChute);
  const CellSet thin = base.coverOfWeight(1, stemChute);
  const CellSet link = base.coverOfWeight(2, stemChute);
  if (!base.holds(base[3] & thin) || base.weight(link & (base[0] | base[2])) != 2) return;
  const CellSet stem = stemChute - thin - link;
  const CellSet feet = base.places(stem & base.band(base[3]));
  if (base.count(stem) != 3 || feet.size() != 2 || !base.has(stem & base.band(base[2]))) return;
  matches.push_back({.names = {"五连列不饱和鱼  p(451-3)", kUnsaturated},
                     .targets = base.places(cover & joined(base.lines(feet))),
                     .baseSets = {stem}});
}

// Three lines of three, four and five places, and two boxes in the band that they leave free.
void twoBoxStarfish(const BaseLines& base, Matches& matches) {
  if (sorted(base.lengths()) != Counts{3, 4, 5}) return;
  const CellSet shortest = base.lineOfLength(3);
  const CellSet apart = base.lineOfLength(4);
  const CellSet longest = base.lineOfLength(5);
  const std::optional<Spread> spread = spreadOf(base, {1, 2, 2}, {1, 2}, {2, 2});
  if (!spread || !base.shareBand(shortest, longest)) return;
  if (!base.holds(shortest & base.coverOfWeight(1, spread->first))) return;
  if (base.weight(base.coverOfWeight(2, spread->first) & (longest | apart)) != 2) return;
  if (base.weight(shortest & spread->second) != 2 || !base.holds(longest & spread->second)) return;

  const CellSet thin = base.coverOfWeight(1, spread->full);
  const CellSet freeBand = kCells - base.band(shortest) - base.band(apart);
  const CellSet diagonalBox = freeBand & spread->full;
  const CellSet diagonal = base.places(diagonalBox);
  if (diagonal.size() != 2 || diagonal.intersects(thin)) return;
  if (diagonal.within(base.line(diagonal)) || diagonal.within(base.cross(diagonal))) return;

  const CellSet link =
      joined(base.covers(spread->second)) - base.cross(base.cells(longest & spread->second));
  const CellSet linkBox = freeBand & spread->second;
  const CellSet linkLine = base.line(base.places(link & linkBox));
  const CellSet otherLine = base.line(base.places(linkBox - linkLine));
  if (!base.holds(apart & link) || base.has(linkBox - linkLine - otherLine)) return;
  const CellSet boxesUsed = diagonalBox | linkBox;
  if (base.count(linkLine & boxesUsed) != 3 || base.count(otherLine & boxesUsed) != 2) return;
  matches.push_back({.names = {"五连列不饱和鱼  p(452-2)", kUnsaturated},
                     .targets = base.others(base.band(longest) & base.cross(diagonal & otherLine)),
                     .baseSets = {diagonalBox, linkBox}});
}

}  // namespace qelvani::fish
