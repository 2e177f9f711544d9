// The larger finned Franken fish. Boxes serve among their base sets or their cover sets, and they
// strike only the cells that also see their fins.

#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

// `thin` and `otherThin` are the cover lines of one base cell.
void innerFinnedTwoBoxTurn(const BaseLines& base, CellSet thin, CellSet otherThin,
                           Matches& matches) {
  const CellSet startBox = box(base.cells(thin));
  CellSet freeBox = box(thin - startBox);
  CellSet linkBox = box(thin - startBox - freeBox);
  if (base.holds(freeBox)) std::swap(freeBox, linkBox);
  if (base.holds(freeBox) || base.weight(linkBox) != 1) return;

  // The box without base cells has one place on each of two covers, and an outer fin.
  const CellSet partner = base.cross(base.cells(startBox - thin));
  const CellSet outerFin = base.places(freeBox - thin - partner);
  const CellSet finLine = base.line(outerFin);
  if (base.count(freeBox & thin) != 1 || base.count(freeBox & partner) != 1) return;
  if (outerFin.size() != 1 || base.count(freeBox & finLine) != 2) return;

  const CellSet link = base.cells(linkBox & base.cross(base.places(finLine & (thin | partner))));
  if (base.weight(base.line(link)) != 2) return;
  const CellSet innerFin = base.cells(base.line(link)) - link;
  const CellSet finBox = box(innerFin);
  const CellSet finCover = base.cross(innerFin);
  if (base.weight(base.line(base.cells(finCover - finBox))) != 2) return;
  if (base.weight(finBox) != 1 || !firstOf(base.others(finBox)).intersects(otherThin)) return;
  if (base.weight(base.line(base.cells(otherThin - finBox))) != 4) return;
  matches.push_back({.names = {"五列内鳍双宫鱼(411) ", "Finned Franken Squirmbag "},
                     .targets = base.others(finLine & finCover),
                     .baseSets = {freeBox, finBox},
                     .fins = innerFin,
                     .special = outerFin,
                     .pattern = base.cells()});
}

}  // namespace

// Two lines of one band, one of which fills two boxes, and a line of two places elsewhere.
void boxCoveredFinnedFish(const BaseLines& base, Matches& matches) {
  const CellSet middle = base[1];
  const CellSet longest = base.lineOfLength(6);
  const CellSet shortest = base.lineOfLength(2);
  if (base.weight(middle) != 4 || shortest.empty() || !base.shareBand(middle, longest)) return;

  const CellSet gap = longest - base.cells();
  const CellSet inGapBox = base.cells(middle & box(gap));
  if (!inOneBox(gap) || inGapBox.size() != 1) return;
  if (!base.holds(shortest & base.cross(inGapBox))) return;

  const CellSet cover = base.cross(base.cells(shortest - base.cross(inGapBox)));
  const CellSet finBox = box(base.cells(middle & cover));
  if (base.weight(middle & finBox) != 2) return;
  matches.push_back({.names = {"三列外鳍宫内鱼p(404-1)", "Finned Franken Jellyfish "},
                     .targets = base.others(finBox & cover),
                     .fins = base.places(finBox - cover)});
}

// Three lines of two places hang on one cover line, the spine. A box has two places on the other
// cover line of one of them, and a fin.
void finnedFrankenJellyfish(const BaseLines& base, Matches& matches) {
  if (base.lengths() != Counts{2, 2, 2}) return;
  const CellSet spine = base.coverOfWeight(3);
  const CellSet farEnds = base.cells() - base.chute(spine);
  if (farEnds.size() != 2) return;

  const Houses farLines = base.lines(farEnds);
  if (base.has(farLines[1] & base.chute(farEnds & farLines[0]))) return;
  for (CellSet line : farLines) {
    const CellSet cover = base.cross(farEnds & line);
    const CellSet finBox = box(base.line(farEnds - line) & cover);
    const CellSet fin = base.places(finBox - cover);
    if (base.count(finBox & cover) != 2 || fin.size() != 1) continue;
    matches.push_back({.names = {"四列外鳍宫内鱼p(404-2)", "Finned Franken Jellyfish "},
                       .targets = base.others(base.line(fin) & (joined(base.covers()) - cover)),
                       .baseSets = {finBox},
                       .fins = fin,
                       .pattern = base.cells() | finBox});
  }
}

// Four lines and a box. One fin is on a line and one in the box, and the targets see both.
void finnedFrankenStarfish(const BaseLines& base, Matches& matches) {
  const Houses fullChutes = base.chutesWith(3);
  if (fullChutes.empty() || base.weights(fullChutes[0]) != Counts{1, 2, 3}) return;
  const CellSet full = fullChutes[0];
  const Houses rest = base.covers(~full);
  const CellSet loneCover = box(rest[0]) == box(rest[1]) ? rest[2] : rest[0];
  const CellSet heavy = base.coverOfWeight(3, full);
  const CellSet medium = base.coverOfWeight(2, full);

  const CellSet lineFin = base.cells(base.coverOfWeight(1, full));
  const CellSet finLine = base.line(lineFin);
  const CellSet stack = base.cells(heavy - box(lineFin));
  if (!base.holds(finLine & heavy) || !secondOf(stack).intersects(box(stack))) return;

  // The heavy cover's other two base lines share a band, and one has just two places.
  CellSet shortLine = base.line(stack);
  CellSet longLine = base.line(secondOf(stack));
  if (base.weight(shortLine) != 2) std::swap(shortLine, longLine);
  if (base.weight(shortLine) != 2 || !base.holds(longLine & medium)) return;
  const CellSet shortCover = base.cross(base.cells(shortLine - box(stack)));
  const CellSet longCover = base.cross(base.cells(longLine - shortCover));
  if (!base.holds(finLine & shortCover) || !base.holds(finLine & longCover)) return;

  const CellSet baseBox = box(finLine - box(lineFin) - box(finLine & longCover));
  const CellSet boxFin = base.places(baseBox - loneCover);
  if (base.holds(baseBox) || boxFin.size() != 1 || !base.has(baseBox - base.line(boxFin))) return;

  const CellSet lastLine = base.line(base.cells(medium - box(lineFin) - box(stack)));
  if (base.weight(lastLine) != 3 || !base.holds(lastLine & shortCover)) return;
  matches.push_back({.names = {"五列外鳍宫内鱼p(405) ", "Finned Franken Starfish"},
                     .targets = base.places(base.line(boxFin) & box(lineFin)),
                     .baseSets = {baseBox},
                     .fins = lineFin | boxFin});
}

// Five lines, of which two cover lines lie wholly in one box. Either that box or the box of the
// thin cover line serves as a cover set, and the other holds the fins.
void boxCoveredFinnedStarfish(const BaseLines& base, Matches& matches) {
  const Houses light = base.coversOfWeight(2);
  CellSet boxedCovers;
  for (int i = 1; i < light.size(); ++i) {
    const CellSet cells = base.cells(light[i - 1] | light[i]);
    if (inOneBox(cells)) boxedCovers = light[i - 1] | light[i];
  }
  const CellSet boxed = base.cells(boxedCovers);
  const CellSet loneFin = base.cells(base.coverOfWeight(1));
  const CellSet besideBoxed = base.cross(base.cells(box(boxed)) - boxed);
  const CellSet besideLone = base.cross(base.cells(box(loneFin)) - loneFin);
  if (besideBoxed.empty() || besideLone.empty()) return;
  matches.push_back(
      {.names = {"五列外鳍宫内鱼p(406) ", "Finned Franken Starfish "},
       .targets = base.others((box(loneFin) & besideLone) | (box(boxed) & besideBoxed)),
       .fins = boxed | loneFin});
}

// Three columns and two boxes, with an inner fin in one box and an outer fin in the other.
void innerFinnedTwoBoxSquirmbag(const BaseLines& base, Matches& matches) {
  if (base.orientation().isRows()) return;
  const Houses thin = base.coversOfWeight(1);
  innerFinnedTwoBoxTurn(base, thin[0], thin[1], matches);
  innerFinnedTwoBoxTurn(base, thin[1], thin[0], matches);
}

}  // namespace qelvani::fish
