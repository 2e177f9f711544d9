// Small fish of one line and one or two boxes, traced from the line.

#include "techniques/fish/anchors.h"
#include "techniques/fish/shapes.h"

namespace qelvani::fish {

// A line of two places, and a box whose places lie on the cross line of one of them but for a fin.
//
//   x . . | . x .
//   ------+------
//   b . . | . . .     If the fin is false the box takes the first column,
//   . f . | . * .     which leaves the row its second place.
void finnedFrankenXWing(const DigitView& view, CellSet anchor, Matches& matches) {
  const CellSet ends = view.places(anchor);
  if (ends.size() != 2 || inOneBox(ends)) return;
  for (Cell pivot : ends) {
    const CellSet cover = view.cross(pivot);
    for (CellSet finBox : boxes(cover - box(pivot))) {
      const CellSet fin = view.places(finBox - cover);
      if (fin.size() != 1 || !view.has(finBox - view.line(fin))) continue;
      const CellSet target = view.places(view.line(fin) & view.cross(ends - pivot));
      if (target.empty()) continue;
      matches.push_back({.names = {"二链列外鳍宫内鱼 (p402)", "英文名：Finned Franken X-Wing"},
                         .targets = target,
                         .baseSets = {anchor, finBox},
                         .fins = fin});
    }
  }
}

// A row, a column and a box, covered by a box, a column and a row.
//
//   x x . | . . x
//   . . c | . . .
//   . . c | . . .
//   ------+------
//   . . c | b b .
//   . . . | . . b
void rowFrankenSwordfish(const DigitView& view, CellSet anchor, Matches& matches) {
  const std::optional<SplitLine> split = splitLine(view, anchor);
  if (!split) return;
  const CellSet column = split->thirdCross;
  const CellSet foot = view.places(column - split->pairBox);
  if (view.count(column & split->pairBox) != 2 || foot.size() != 1) return;

  const CellSet footRow = view.line(foot);
  const CellSet corner = footRow & split->loneCross;
  const CellSet cornerBox = box(corner);
  if (view.has(corner) || view.has(cornerBox - footRow - split->loneCross)) return;
  if (!view.has(cornerBox & footRow) || !view.has(cornerBox & split->loneCross)) return;

  const CellSet base = anchor | column | cornerBox;
  matches.push_back({.targets = view.places(split->pairBox | split->loneCross | footRow) - base,
                     .baseSets = {anchor, column, cornerBox},
                     .pattern = base});
}

// A line and two boxes on three cross lines. One box lies on the cross lines of the line's pair.
// The other has the fin, and lies on the cross line of the lone place or on those of the pair too.
void twoBoxFinnedSwordfish(const DigitView& view, CellSet anchor, Matches& matches) {
  const std::optional<SplitLine> split = splitLine(view, anchor);
  if (!split) return;
  const auto spansPair = [&](CellSet area) {
    return view.has(area & split->lowCross) && view.has(area & split->highCross);
  };

  for (CellSet plainBox : boxes(split->lowCross - split->pairBox)) {
    if (!spansPair(plainBox) || view.has(plainBox & split->thirdCross)) continue;
    const auto addFinned = [&](CellSet finBox, CellSet ownCovers, CellSet struckCovers) {
      const CellSet fin = view.places(finBox - ownCovers);
      if (fin.size() != 1) return;
      matches.push_back({.targets = view.places(view.line(fin) & struckCovers),
                         .baseSets = {anchor, plainBox, finBox}});
    };

    const CellSet lastBand = kCells - view.band(anchor) - view.band(plainBox);
    const CellSet onLone = box(lastBand & split->loneCross);
    const CellSet onPair = box(lastBand & split->lowCross);
    if (view.has(onLone & split->loneCross)) {
      addFinned(onLone, split->loneCross, split->pairCrosses());
    }
    if (spansPair(onPair)) addFinned(onPair, split->pairCrosses(), split->loneCross);
  }
}

}  // namespace qelvani::fish
