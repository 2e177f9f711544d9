// Unsaturated fish have more cover sets than base sets, so counting alone strikes nothing. They
// hold because, with a target true, the places left close into a ring that cannot be filled.
// These are the ones of four base sets.

#include "techniques/fish/anchors.h"
#include "techniques/fish/shapes.h"

namespace qelvani::fish {

// Three lines and a box. Two of the three thin cover lines have their base cells in one box.
void unsaturatedFrankenJellyfish(const BaseLines& base, Matches& matches) {
  if (!base.shareBand(base[0], base[1]) && !base.shareBand(base[1], base[2])) return;
  if (base.cells().size() != 7) return;
  InlineVector<CellSet, 3> singles;
  for (CellSet thin : base.coversOfWeight(1)) {
    const CellSet cell = base.cells(thin);
    if (base.weight(base.line(cell) & box(cell)) != 1) return;
    if (!singles.empty() && base.line(cell) == base.line(singles.back())) return;
    singles.push_back(cell);
  }
  const CellSet all = joined(singles);
  const CellSet odd = all.where([&](Cell cell) { return (all & box(cell)).size() == 1; });
  if (odd.size() != 1 || base.weight(base.line(odd)) != 3) return;

  const CellSet sharedBox = box(all - odd);
  const CellSet oddCover = base.cross(odd);
  const CellSet baseBox = box(base.places(oddCover - sharedBox - box(odd)));
  const CellSet secondCover = base.cross(base.places(baseBox - oddCover));
  const CellSet thirdCover = base.cross(baseBox - oddCover - secondCover);
  if (!base.holds(sharedBox & secondCover) || !base.holds(sharedBox & thirdCover)) return;
  if (base.has(baseBox & thirdCover)) return;

  const CellSet farCover =
      base.cross(base.cells(base.line(base.cells(sharedBox & secondCover)) - sharedBox));
  matches.push_back({.names = {"四列不饱和宫内鱼(442) ", "Unsaturated Jellyfish"},
                     .targets = base.others(farCover | (secondCover & sharedBox)),
                     .baseSets = {baseBox}});
}

// Without the fin and the cover line beside it, four lines of two places form one ring over four
// cover lines.
void ringJellyfish(const BaseLines& base, Matches& matches) {
  if (base.lengths() != Counts{3, 3, 3, 3}) return;
  const CellSet fin = base.cells(base.coverOfWeight(1));
  const CellSet cover = base.cross(base.cells(box(fin)) - fin);
  const Houses ring = base.coversOfWeight(2, ~cover);
  if (cover.empty() || ring.size() != 4) return;
  for (CellSet line : base) {
    if (base.weight(line - fin - cover) != 2) return;
  }

  // Two rectangles are no ring.
  const CellSet rung = base.cells(ring.back());
  const CellSet firstLine = base.line(rung);
  const CellSet onward = base.cross(base.cells(firstLine) - rung);
  if (base.line(base.cells(onward - firstLine)) == base.line(secondOf(rung))) return;
  matches.push_back({.names = {"四连列不饱和鱼  p(440)", "Unsaturated Jellyfish"},
                     .targets = base.others(box(fin) & cover),
                     .fins = fin});
}

// Four lines in four boxes: one cover line meets them all, and the other places leave no way to
// avoid it.
//
//   x x . | x . .
//   x . x | . x .
//   ------+------
//   x . x | x . .
//   x x . | . x .
void fourBoxJellyfish(const BaseLines& base, Matches& matches) {
  if (base.lengths() != Counts{3, 3, 3, 3}) return;
  const std::optional<SplitLine> top = splitLine(base, base[0]);
  if (!top || base.weights(top->pairCrosses()) != Counts{2, 4}) return;
  const CellSet heavy = base.coverOfWeight(4, top->pairCrosses());
  const CellSet diagonal = base.cells(top->loneBox - base[0]);
  if (diagonal.size() != 1 || diagonal.within(top->loneCross) || base.weight(top->pairBox) != 4)
    return;

  const CellSet below = firstOf(base.cells(top->loneCross - top->loneBox));
  const CellSet thirdLine = base.line(below);
  const CellSet fourthLine = base.line(base.cells((base.cross(diagonal) & box(below)) - thirdLine));
  const CellSet secondCover = base.cross(base.cells(top->pairBox - base[0] - heavy));
  const CellSet lowerBox = box(base.cells(thirdLine & secondCover));
  if (base.weight(lowerBox & thirdLine) != 2 || base.weight(lowerBox & fourthLine) != 2) return;
  if (!base.holds(base[0] & base.cross(base.cells((lowerBox & fourthLine) - heavy)))) return;
  matches.push_back({.names = {"四连列不饱和鱼  p(443-2)", "Cannid=balistic Starfish "},
                     .targets = base.others(heavy),
                     .painted = top->pairBox | top->loneBox | box(below) | lowerBox});
}

}  // namespace qelvani::fish
