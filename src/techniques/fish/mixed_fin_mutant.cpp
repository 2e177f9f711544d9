// Mutant fish with fins of both kinds: inner fins, where two base sets overlap, and outer fins,
// which no cover set holds.
//
// They are traced from a box of two to four places, two of which share no row or column. Cross
// lines among the base sets are called stems.

#include "techniques/fish/anchors.h"
#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

struct Start {
  CellSet anchor;
  CellSet first;
  CellSet second;
};

std::optional<Start> startIn(const DigitView& view, CellSet anchor) {
  if (view.count(anchor) > 4) return std::nullopt;
  const auto diagonal = diagonalPlaces(view, anchor);
  if (diagonal.size() < 2) return std::nullopt;
  return Start{anchor, diagonal[0], diagonal[1]};
}

// The stem through the fin has one place in each other box: `near`, whose band holds the base line
// and the second box, and `far`.
void traceElbow(const DigitView& view, const Start& start, CellSet fin, CellSet near, CellSet far,
                Matches& matches) {
  const CellSet finStem = view.cross(fin);
  for (CellSet line : view.lines(box(near) - view.line(near))) {
    if (view.places(line & box(near)) != (line & view.cross(start.second))) continue;
    for (CellSet stemBox : boxes(line - box(near))) {
      const CellSet secondFin = view.places(line - box(near) - stemBox);
      if (!view.has(line & stemBox) || secondFin.size() != 1) continue;

      const CellSet finBox = box(secondFin);
      const CellSet outerFin = view.places(finBox & view.cross(secondFin)) - secondFin;
      const CellSet lastLine = view.line(finBox - line - view.line(outerFin));
      if (outerFin.size() != 1 || view.count(finBox & view.line(outerFin)) != 1) continue;
      if (!view.has(finBox & lastLine) || !view.has(lastLine & finStem)) continue;

      const CellSet coverLines = view.line(far) | lastLine | view.line(outerFin);
      for (CellSet stem : view.crosses(stemBox)) {
        if (view.places(stem) != (stem & coverLines)) continue;
        matches.push_back(
            {.names = {"五列混合鳍交叉鱼(430-1)", "Exo-finned Mutant Squirmbag "},
             .targets = view.places(view.line(fin) & view.cross(secondFin)),
             .baseSets = {stem, finStem, line, start.anchor, finBox},
             .fins = fin | secondFin,
             .special = outerFin,
             .cause = view.placesInTurn({stem, finStem, line, start.anchor | finBox})});
      }
    }
  }
}

// The stems of both start cells end in one box, at `boxEnd` and `lineEnd`. The line of the one
// leads to the second base box; the line of the other is a base line.
void traceThreeLines(const DigitView& view, const Start& start, CellSet boxEnd, CellSet lineEnd,
                     Matches& matches) {
  const CellSet forkLine = view.line(lineEnd);
  const CellSet prongs = view.places(forkLine - box(lineEnd));
  if (view.count(forkLine) != 3 || prongs.size() != 2 || !inOneBox(prongs)) return;

  const CellSet entry = view.places(view.line(boxEnd) - box(boxEnd) - box(prongs));
  const CellSet baseBox = box(entry);
  const CellSet entryCross = view.cross(entry);
  if (entry.size() != 1 || view.count(baseBox) != 3 || view.count(baseBox & entryCross) != 1)
    return;

  const CellSet freeLine =
      view.line(start.anchor - view.line(start.first) - view.line(start.second));
  const CellSet outerFin = view.places(freeLine & entryCross);
  const CellSet joint = view.places(freeLine - start.anchor - box(outerFin));
  if (outerFin.empty() || joint.size() != 1 || !prongs.intersects(view.cross(joint))) return;

  const CellSet otherProng = view.cross(prongs - view.cross(joint));
  const CellSet lastBox = box(view.places(view.cross(joint) - box(joint) - box(prongs)));
  const CellSet stem = view.cross(start.first);
  for (CellSet lastLine : view.lines(lastBox)) {
    if (view.places(lastLine & lastBox) != (lastLine & otherProng)) continue;
    if (boxes(view.places(lastLine)).size() > 2 || view.has(lastLine & entryCross)) continue;

    Houses shown = {freeLine, lastLine, forkLine, stem, baseBox};
    shown.push_back(firstOf(view.places(start.anchor - joined(shown))));
    const CellSet covers = joined(view.crosses(view.places(baseBox) - entry));
    matches.push_back({.names = {"六列混合鳍交叉鱼(430-2) ", "Exo-finned Mutant  Whale  "},
                       .targets = view.places(view.line(start.first) & covers) - joined(shown),
                       .baseSets = {freeLine, lastLine, forkLine, stem, baseBox, start.anchor},
                       .fins = start.first,
                       .special = outerFin,
                       .pattern = view.places(joined(shown)),
                       .cause = view.placesInTurn(shown)});
  }
}

}  // namespace

// The anchor's places form an elbow without its corner. Two stems, a line and a second box.
void elbowSquirmbag(const DigitView& view, CellSet anchor, Matches& matches) {
  const std::optional<Start> start = startIn(view, anchor);
  if (!start) return;
  const CellSet arm = view.line(start->first);
  const CellSet leg = view.cross(start->second);
  if (view.has(anchor - arm - leg) || view.has(arm & leg)) return;
  for (Cell fin : view.places(anchor & arm)) {
    const CellSet ends = view.places(view.cross(fin) - anchor);
    if (ends.size() != 2 || inOneBox(ends)) continue;
    traceElbow(view, *start, fin, ends.last(), ends.first(), matches);
    traceElbow(view, *start, fin, ends.first(), ends.last(), matches);
  }
}

// Three lines, a stem and two boxes.
void threeLineMixedFinWhale(const DigitView& view, CellSet anchor, Matches& matches) {
  const std::optional<Start> start = startIn(view, anchor);
  if (!start) return;
  const CellSet firstStem = view.cross(start->first);
  const CellSet secondStem = view.cross(start->second);
  if (view.count(firstStem) != 2 || view.count(secondStem) != 2) return;
  const CellSet firstEnd = view.places(firstStem - anchor);
  const CellSet secondEnd = view.places(secondStem - anchor);
  if (!secondEnd.intersects(box(firstEnd))) return;
  traceThreeLines(view, *start, firstEnd, secondEnd, matches);
  traceThreeLines(view, *start, secondEnd, firstEnd, matches);
}

// Two lines, the anchor and three stems, one in each chute.
void threeCrossMixedFinWhale(const DigitView& view, CellSet anchor, Matches& matches) {
  const std::optional<Start> start = startIn(view, anchor);
  if (!start) return;
  const CellSet finLine = view.line(start->second);
  const CellSet finCross = view.cross(start->second);
  const std::optional<SplitLine> split = splitLine(view, finLine);
  if (!split || split->loneBox != anchor) return;

  const CellSet sideStem = split->thirdCross;
  const CellSet feet = view.places(sideStem - split->pairBox);
  if (!view.has(sideStem & split->pairBox) || feet.size() != 2 || inOneBox(feet)) return;
  const CellSet nearLine = view.line(feet.first());
  const CellSet farLine = view.line(feet.last());

  const CellSet homeStem = view.cross(anchor - view.cross(start->first) - finCross);
  const CellSet nearPlaces = view.places(homeStem & view.band(nearLine));
  if (nearPlaces.size() < 2) return;
  if (view.places(homeStem & view.band(farLine)) != (homeStem & farLine)) return;

  for (CellSet line : view.lines(box(homeStem & farLine) - farLine)) {
    const std::optional<SplitLine> far = splitLine(view, line);
    if (!far || !far->loneBox.intersects(homeStem) || far->pairBox.intersects(sideStem)) continue;
    const CellSet lastStem = far->thirdCross;
    const CellSet nearPair = view.places(lastStem & view.band(nearLine));
    if (view.places(lastStem & view.band(anchor)) != (lastStem & view.line(start->first))) continue;
    if (!view.has(lastStem & far->pairBox) || nearPair.size() != 2 ||
        !nearPair.intersects(nearLine))
      continue;

    const CellSet targetLine = view.line(nearPair - nearLine);
    const Houses sets = {sideStem, homeStem, lastStem, finLine, line, anchor};
    matches.push_back(
        {.names = {"六列混合鳍交叉鱼(431) ", "Exo-finned Mutant  Whale "},
         .targets = view.places(targetLine & finCross),
         .baseSets = sets,
         .fins = start->second,
         .special = (line & finCross) | ((homeStem & box(nearPlaces)) - nearLine - targetLine),
         .cause = view.placesInTurn(sets)});
  }
}

}  // namespace qelvani::fish
