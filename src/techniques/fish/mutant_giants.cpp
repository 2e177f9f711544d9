// Finned mutant fish of six and seven base sets, built on three base lines in three bands. The
// cross lines among their base sets are called stems.

#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

// The two cross lines beside a cover line, taken as stems. Each leaves the base cell's box for a
// different box of the chute.
struct TwinStems {
  CellSet first;
  CellSet second;
  CellSet firstBox;
  CellSet secondBox;
};

// Beside the thin cover line, only the first stem starts in the base cell's box; the second starts
// where the first ends.
std::optional<TwinStems> stemsInSeries(const BaseLines& base, CellSet cell) {
  const CellSet home = box(cell);
  const CellSet first = base.cross(base.places(home - base.cross(cell)));
  const CellSet second = base.cross(home - base.cross(cell) - first);
  const CellSet firstBox = box(base.places(first - home));
  const CellSet secondBox = box(base.places(second - firstBox));
  if (base.has(second & home) || !base.has(second & firstBox) || base.has(first & secondBox))
    return {};
  if (base.holds(firstBox | secondBox)) return {};
  return TwinStems{first, second, firstBox, secondBox};
}

// Beside the heavy cover line, both start in the base cell's box.
std::optional<TwinStems> stemsInParallel(const BaseLines& base, CellSet cell) {
  const CellSet home = box(cell);
  const CellSet first = base.cross(base.places(home - base.cross(cell)));
  const CellSet second = base.cross(base.places(home - base.cross(cell) - first));
  const CellSet firstBox = box(base.places(first - home));
  const CellSet secondBox = box(base.places(second - home));
  if (firstBox.empty() || secondBox.empty()) return {};
  if (base.has(second & firstBox) || base.has(first & secondBox)) return {};
  return TwinStems{first, second, firstBox, secondBox};
}

}  // namespace

// Three lines, two stems and a box. The fin is the place of the second stem outside its box.
void mutantWhale(const BaseLines& base, Matches& matches) {
  const auto pairs = base.pairs();
  if (pairs.empty() || base.weights(pairs[0].both()) != Counts{1, 3}) return;
  const CellSet heavy = base.coverOfWeight(3, pairs[0].both());
  const CellSet start = base.cells(pairs[0].both() - heavy);
  const CellSet stem = pairs[0].third;
  const CellSet feet = base.places(stem - box(start));
  if (base.count(stem) != 3 || feet.size() != 2 || !inOneBox(feet)) return;

  const CellSet shortLine = base.line(base.cells(heavy & box(feet)));
  const CellSet corner = base.cells(shortLine - box(feet));
  if (base.weight(shortLine) != 2 || corner.empty()) return;
  const CellSet cover = base.cross(corner);

  const CellSet thirdLine = base.line(base.cells(heavy - box(start) - box(feet)));
  const CellSet startEnd = base.cells(base.line(start) - box(start));
  if (base.weight(thirdLine) != 3 || base.weight(base.line(start)) != 3 || startEnd.size() != 1)
    return;
  if (!base.holds(thirdLine & base.cross(startEnd)) || !base.holds(thirdLine & cover)) return;

  const CellSet baseBox = box(shortLine - box(feet) - box(corner));
  if (base.lines(base.places(baseBox)).size() != 2) return;
  for (CellSet finStem : base.crosses(box(corner) - cover)) {
    if (base.count(finStem) != 3 || base.count(finStem & box(corner)) != 2) continue;
    const CellSet fin = base.places(finStem - box(corner));
    matches.push_back({.names = {"六列外鳍交叉鱼(p425-3) ", "Exo-finned Mutant Whale "},
                       .targets = base.others(base.line(fin) & cover),
                       .baseSets = {stem, finStem, baseBox},
                       .fins = fin});
    return;
  }
}

// Three lines and four stems. The fins are the base cells of the thin lines of the full chute.
void mutantLeviathan(const BaseLines& base, Matches& matches) {
  const CellSet full = base.loneFullChute();
  if (base.weights(full) != Counts{1, 1, 3} || base.weights(~full) != Counts{1, 3}) return;
  const CellSet start = base.cells(base.coverOfWeight(1, ~full));
  const CellSet outerHeavy = base.coverOfWeight(3, ~full);
  const std::optional<TwinStems> series = stemsInSeries(base, start);
  const std::optional<TwinStems> parallel = stemsInParallel(base, base.line(start) & outerHeavy);
  if (!series || !parallel) return;

  const CellSet fins = base.cells(full - base.coverOfWeight(3, full));
  const CellSet nearFin = fins & base.band(parallel->firstBox);
  const CellSet farFin = fins & base.band(parallel->secondBox);
  if (nearFin.empty() || farFin.empty()) return;
  matches.push_back({.names = {"七列外鳍交叉鱼(p426-1)", "Exo-finned Mutant Leviathan  "},
                     .targets = base.others(base.cross(farFin) & box(nearFin)),
                     .baseSets = {series->first, series->second, parallel->first, parallel->second},
                     .fins = fins});
}

}  // namespace qelvani::fish
