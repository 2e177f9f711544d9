// Finned mutant fish of five base sets. Beside the base lines they use cross lines, called stems.
// A stem has most of its places in boxes that cover base lines too; a place elsewhere is its foot.

#include <algorithm>

#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

constexpr std::string_view kSquirmbag = "Exo-finned Mutant Squirmbag ";
constexpr std::string_view kMixedFinSquirmbag = "Exo-finned Mutant Squirmbag  ";

// The first base line with just this many base cells in the area.
CellSet lineWeighing(const BaseLines& base, int weight, CellSet area) {
  const CellSet* line =
      std::ranges::find(base, weight, [&](CellSet each) { return base.weight(each & area); });
  return line != base.end() ? *line : CellSet();
}

// The first cross line of two places through the box of a base cell, other than the cell's own.
CellSet shortStemBeside(const BaseLines& base, CellSet cell) {
  for (CellSet stem : base.crosses(box(cell) - base.cross(cell))) {
    if (base.count(stem) == 2) return stem;
  }
  return {};
}

// `start` and `lineFin` are the base cells of the thin cover lines.
void oneCrossTurn(const BaseLines& base, CellSet start, CellSet lineFin, Matches& matches) {
  const CellSet home = box(start);
  for (CellSet stem : base.crosses(home - base.cross(start))) {
    const CellSet stemFin = base.places(stem - home);
    const CellSet finLine = base.line(stemFin);
    if (base.holds(stem | finLine) || !base.has(stem & home) || stemFin.size() != 1) continue;
    const CellSet target = firstOf(base.places(finLine & (base.cross(lineFin) | box(lineFin))));
    if (target.empty()) continue;

    // With the target true these base cells fall, a line is left one place, and that takes more.
    const CellSet seen = box(target) | base.cross(target) | finLine;
    CellSet fallen = base.cells(home | seen) | lineFin;
    const CellSet forced = base.cells(lineWeighing(base, 1, ~fallen)) - fallen;
    fallen |= base.cells(base.cross(forced)) - forced;
    if (forced.empty() || fallen.size() != 6 || !base.holds(base.line(home) & seen)) continue;
    matches.push_back({.names = {"五列外鳍交叉鱼(424-1/2)", kSquirmbag},
                       .targets = base.places(finLine & (base.cross(target) | box(lineFin))),
                       .baseSets = {stem},
                       .fins = stemFin | lineFin});
  }
}

// `fin` and `start` are the base cells of the thin cover lines.
void crossAndBoxTurn(const BaseLines& base, CellSet fin, CellSet start, Matches& matches) {
  const CellSet finLine = base.line(fin);
  const CellSet startSegment = base.line(start) & box(start);
  if (base.weight(finLine) != 3 || base.weight(finLine & box(fin)) != 2) return;
  if (base.weight(base.line(start)) != 4 || base.weight(startSegment) != 2) return;
  const CellSet farEnd = base.cells(finLine - box(fin));
  if (base.weight(base.cross(farEnd)) != 3) return;

  const CellSet stem = base.cross(startSegment - base.cells());
  const CellSet feet = base.places(stem & box(farEnd));
  if (feet.size() != 2 || !base.has(stem & box(start))) return;
  if (base.has(stem - box(start) - box(farEnd))) return;

  const CellSet beyond = base.places() - box(fin) - box(farEnd);
  const CellSet baseBox = box(beyond & base.line(secondOf(feet)));
  const CellSet cover = base.cross(base.cells(finLine & box(fin)) - fin);
  if (!beyond.intersects(base.line(feet)) || baseBox.empty() || base.weight(cover) != 2) return;
  matches.push_back({.names = {"五列外鳍交叉鱼(p425-1)", kSquirmbag},
                     .targets = base.others(cover & box(fin)),
                     .baseSets = {stem, baseBox},
                     .fins = base.cells(box(fin) | cover)});
}

// A full chute of one heavy cover line and two thin ones. One thin line serves as a stem, so that
// its base cell is an inner fin.
struct InnerStem {
  CellSet heavy;
  CellSet innerFin;
  CellSet otherThin;  // The base cell of the other thin line.
};

InlineVector<InnerStem, 2> innerStems(const BaseLines& base, const Counts& otherWeights) {
  const CellSet full = base.loneFullChute();
  if (base.weights(full) != Counts{1, 1, 3} || base.weights(~full) != otherWeights) return {};
  const CellSet heavy = base.coverOfWeight(3, full);
  const Houses thin = base.coversOfWeight(1, full);
  const CellSet low = base.cells(thin[0]);
  const CellSet high = base.cells(thin[1]);
  if (box(low) == box(high)) return {};
  return {{heavy, high, low}, {heavy, low, high}};
}

}  // namespace

// Three lines and two stems, whose places meet on one more line.
void twoCrossSquirmbag(const BaseLines& base, Matches& matches) {
  const auto pairs = base.pairs();
  if (pairs.empty()) return;
  const auto [low, high, stem] = pairs[0];
  const CellSet ends = base.places(stem);
  if (base.holds(stem & base[0]) || ends.size() != 2 || inOneBox(ends)) return;
  if (base.weight(low) < 2 || base.weight(high) < 2) return;

  const CellSet outside = ~base.chute(stem);
  const CellSet forked = lineWeighing(base, 2, outside);
  const CellSet single = lineWeighing(base, 1, outside);
  const CellSet confined = lineWeighing(base, 0, outside);
  if (confined.empty() || base.band(confined).intersects(ends)) return;
  const CellSet prongs = base.cells(forked & outside);
  const CellSet joint = base.cells(single & outside);
  if (inOneBox(prongs) || !prongs.intersects(base.cross(joint))) return;
  const CellSet forkedCover = base.holds(forked & high) ? high : low;
  if (!base.holds(forked & forkedCover) || !base.holds(single & ((low | high) - forkedCover)))
    return;

  const CellSet corner = prongs - base.cross(joint);
  const CellSet footBox = box((single & outside) - box(joint));
  for (CellSet cornerStem : base.crosses(box(corner) - base.cross(corner))) {
    const CellSet foot = base.places(cornerStem & footBox);
    if (base.count(cornerStem) != 3 || base.count(cornerStem & box(corner)) != 2) continue;
    if (!ends.intersects(base.line(foot))) continue;
    matches.push_back({.names = {"五列外鳍交叉鱼(423)", kSquirmbag},
                       .targets = base.others(box(ends) - stem),
                       .baseSets = {cornerStem, stem},
                       .fins = firstOf(ends)});
  }
}

// Four lines of three places and one stem, whose foot is a fin.
void oneCrossSquirmbag(const BaseLines& base, Matches& matches) {
  if (base.lengths() != Counts{3, 3, 3, 3}) return;
  const Houses thin = base.coversOfWeight(1);
  const CellSet low = base.cells(thin[0]);
  const CellSet high = base.cells(thin[1]);
  if (box(low) == box(high)) return;
  oneCrossTurn(base, low, high, matches);
  oneCrossTurn(base, high, low, matches);
}

// Three lines, a stem with two feet, and a box on the lines of those feet.
void crossAndBoxSquirmbag(const BaseLines& base, Matches& matches) {
  if (base.weights() != Counts{1, 1, 2, 2, 3}) return;
  const Houses thin = base.coversOfWeight(1);
  crossAndBoxTurn(base, base.cells(thin[0]), base.cells(thin[1]), matches);
  crossAndBoxTurn(base, base.cells(thin[1]), base.cells(thin[0]), matches);
}

// Three lines and two stems of two places, whose feet one line bridges.
void bridgedSquirmbag(const BaseLines& base, Matches& matches) {
  const CellSet full = base.loneFullChute();
  if (base.weights(full) != Counts{1, 2, 3} || base.weights(~full) != Counts{1, 2}) return;
  const CellSet start = base.cells(base.coverOfWeight(1, ~full));
  const CellSet outerCover = base.cells(base.coverOfWeight(2, ~full));
  const CellSet longLine = base.line(outerCover);
  const CellSet shortLine = base.line(secondOf(outerCover));

  const CellSet firstStem = shortStemBeside(base, start);
  const CellSet secondStem = shortStemBeside(base, secondOf(outerCover));
  const CellSet bridge = base.line(base.places(firstStem - box(start)));
  if (base.count(firstStem & box(start)) != 1 || !base.has(bridge & secondStem)) return;

  const CellSet cover = base.coverOfWeight(2, full);
  const CellSet finBox = box(longLine & full);
  if (!base.holds(base.line(start) & cover) || base.weight(base.line(start)) != 3) return;
  if (base.weight(shortLine) != 2 || base.weight(longLine) != 4) return;
  if (!base.holds((longLine & box(base.places(secondStem - bridge))) - finBox)) return;
  matches.push_back({.names = {"五列外鳍交叉鱼(p425-2)", kSquirmbag},
                     .targets = base.others(cover & finBox),
                     .baseSets = {firstStem, secondStem},
                     .fins = base.cells(cover | base.coverOfWeight(1, full))});
}

// Three lines and two stems, one with an inner fin and one with an outer fin.
void mixedFinSquirmbag(const BaseLines& base, Matches& matches) {
  for (const auto& [heavy, innerFin, otherThin] : innerStems(base, {2, 2})) {
    const CellSet stem = base.cross(innerFin);
    const CellSet otherEnd = base.cells(base.line(otherThin) - box(otherThin));
    if (base.count(stem) != 3 || otherEnd.size() != 1) continue;
    const CellSet thirdLine = base.line(base.cells(base.cross(otherEnd)) - otherEnd);
    if (!base.has(stem & box(thirdLine & heavy))) continue;

    const CellSet finEnd = base.cells(base.line(innerFin) - box(innerFin));
    const CellSet corner = base.cells(thirdLine & base.cross(finEnd));
    if (finEnd.size() != 1 || corner.empty()) continue;
    for (CellSet outerStem : base.crosses(box(finEnd) - base.cross(finEnd))) {
      const CellSet outerFin = base.places(outerStem & box(finEnd));
      if (base.count(outerStem) != 2 || outerFin.size() != 1) continue;
      if (!base.has(outerStem & box(corner))) continue;
      matches.push_back({.names = {"五混合鳍交叉鱼(429-1)", kMixedFinSquirmbag},
                         .targets = base.places(base.line(outerFin) & heavy),
                         .baseSets = {stem, outerStem},
                         .fins = innerFin,
                         .special = outerFin});
    }
  }
}

// The same, but the outer fin is on a base line, and one line bridges the feet of the stems.
void bridgedMixedFinSquirmbag(const BaseLines& base, Matches& matches) {
  for (const auto& [heavy, innerFin, outerFin] : innerStems(base, {1, 2})) {
    const CellSet stem = base.cross(innerFin);
    const CellSet foot = base.places(stem - box(innerFin));
    if (base.count(stem) != 3 || foot.size() != 1 || box(foot) == box(outerFin)) continue;
    if (base.holds(base.line(outerFin) - box(outerFin))) continue;

    const CellSet joint = base.cells(base.line(base.cells(box(foot))) - box(foot));
    const CellSet prongs = base.cells(base.line(innerFin) - box(innerFin));
    if (joint.size() != 1 || prongs.size() != 2 || !prongs.intersects(base.cross(joint))) continue;

    const CellSet corner = prongs - base.cross(joint);
    for (CellSet cornerStem : base.crosses(box(corner) - base.cross(corner))) {
      if (base.count(cornerStem) != 3 || base.count(cornerStem & box(corner)) != 2) continue;
      if (!base.has(cornerStem & base.line(foot))) continue;
      matches.push_back({.names = {"五混合鳍交叉鱼(429-2)", kMixedFinSquirmbag},
                         .targets = base.places(base.cross(outerFin) & box(innerFin)),
                         .baseSets = {stem, cornerStem},
                         .fins = innerFin,
                         .special = outerFin});
    }
  }
}

}  // namespace qelvani::fish
