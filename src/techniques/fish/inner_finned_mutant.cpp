// Mutant fish with an inner fin: a place where a base box and a base line overlap. It could serve
// both at once, so the fish holds only if it is false, and the targets must see it.
//
// They are traced from that box. Cross lines among the base sets are called stems.

#include "techniques/fish/anchors.h"
#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

constexpr std::string_view kSquirmbag = "Exo-finned Mutant Squirmbag";

// A box with places on just two of its lines. One of them has two places: the fin, and one outside.
struct TwoLineBox {
  CellSet anchor;
  CellSet finLine;
  CellSet otherLine;
  CellSet emptyLine;
  CellSet fin;
  CellSet farEnd;
  CellSet thirdBox;  // Of the band: neither the anchor nor the far end's.
};

template <typename Trace>
void forEachFinLine(const DigitView& view, CellSet anchor, Trace trace) {
  const auto diagonal = diagonalPlaces(view, anchor);
  if (diagonal.size() < 2) return;
  const CellSet used = view.line(diagonal[0]) | view.line(diagonal[1]);
  if (view.has(anchor - used)) return;
  for (CellSet finLine : view.lines(anchor & used)) {
    const CellSet fin = view.places(finLine & anchor);
    const CellSet farEnd = view.places(finLine - anchor);
    if (fin.size() != 1 || farEnd.size() != 1) continue;
    trace(TwoLineBox{anchor, finLine, used - finLine, view.line(anchor - used), fin, farEnd,
                     box(finLine - anchor - box(farEnd))});
  }
}

// A box of three places, no two on one row or column. The first is the inner fin.
struct DiagonalBox {
  CellSet anchor;
  CellSet fin;
  CellSet secondLine;
  CellSet thirdCross;
};

template <typename Trace>
void forEachDiagonalRole(const DigitView& view, CellSet anchor, Trace trace) {
  if (view.count(anchor) != 3) return;
  const auto diagonal = diagonalPlaces(view, anchor);
  if (diagonal.size() != 3) return;
  constexpr int kRoles[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
  for (const auto& [fin, second, third] : kRoles) {
    trace(DiagonalBox{anchor, diagonal[fin], view.line(diagonal[second]),
                      view.cross(diagonal[third])});
  }
}

// From a line that meets all three boxes, through a stem in the third box, to a second stem in the
// anchor's chute.
void traceStems(const DigitView& view, const TwoLineBox& start, CellSet wideLine,
                Matches& matches) {
  for (CellSet stem : view.crosses(start.thirdBox)) {
    const CellSet wideBox = box(wideLine & stem);
    const CellSet foot = view.places(stem - wideBox - start.thirdBox);
    if (!view.has(start.otherLine & stem) || view.count(stem & start.thirdBox) != 1) continue;
    if (view.has(wideLine & stem) || !view.has(stem & wideBox) || foot.size() != 1) continue;

    const CellSet bridge = view.line(foot);
    for (CellSet lastStem : view.crosses(view.places(bridge - box(foot)))) {
      const CellSet bridgeBox = box(bridge & lastStem);
      const CellSet targetBox = box(view.places(lastStem - bridgeBox));
      if (view.count(lastStem & bridgeBox) != 1 || view.count(lastStem) > 3) continue;
      if (box(lastStem - bridgeBox - targetBox) != start.anchor) continue;
      if (view.has(lastStem & (start.anchor | wideLine))) continue;
      const Houses sets = {wideLine, start.finLine, lastStem, stem, start.anchor};
      matches.push_back({.names = {"五列内鳍交叉鱼(p427-2)", kSquirmbag},
                         .targets = view.places(targetBox & view.cross(start.fin)) - joined(sets),
                         .baseSets = sets,
                         .fins = start.fin,
                         .cause = view.placesInTurn(sets)});
    }
  }
}

// The first cross line of two places through a place of the segment, other than `skipped`.
CellSet shortStemThrough(const DigitView& view, CellSet segment, CellSet skipped) {
  for (CellSet stem : view.crosses(view.places(segment - skipped))) {
    if (view.count(stem) == 2) return stem;
  }
  return {};
}

void traceWhale(const DigitView& view, const DiagonalBox& start, Matches& matches) {
  // The fin's line has one more place in one box and two in the other.
  const CellSet finLine = view.line(start.fin);
  const std::optional<SplitLine> split = splitLine(view, finLine - start.anchor);
  if (!split) return;

  const CellSet stem = shortStemThrough(view, start.secondLine & split->loneBox, split->loneCross);
  const CellSet outerFin = view.places(stem - split->loneBox);
  const CellSet finBox = box(outerFin);
  const CellSet partner = firstOf(view.places(finBox - stem - view.line(outerFin)));
  if (view.count(finBox) > 3 || !partner.intersects(split->loneCross)) return;
  const CellSet freeLine = view.line(finBox - view.line(outerFin) - view.line(partner));
  if (view.has(finBox & freeLine) || view.has(finBox - stem - split->loneCross)) return;

  const CellSet underPair = view.places(freeLine & view.chute(split->pairBox));
  if (underPair.size() != 1 || !underPair.within(split->pairCrosses())) return;
  if (!view.has(freeLine & start.thirdCross)) return;

  for (CellSet lastLine :
       view.lines(view.places(start.thirdCross - start.anchor - view.band(freeLine)))) {
    if (view.count(lastLine & view.chute(start.anchor)) != 1) continue;
    if (boxes(view.places(lastLine)).size() > 2 || view.has(lastLine & split->thirdCross)) continue;
    matches.push_back(
        {.names = {"六列内鳍交叉鱼(p428-2)", "Exo-finned Mutant Whale"},
         .targets = view.places(view.line(outerFin) & view.cross(start.fin)),
         .baseSets = {finLine, lastLine, freeLine, stem, start.anchor, finBox},
         .fins = outerFin | start.fin,
         .cause = view.placesInTurn({finLine, lastLine, freeLine, stem, start.anchor | finBox})});
  }
}

}  // namespace

// Two lines and two boxes. The second line has its three places on the cross lines of the fin, of
// the far end and of a place in the third box.
void innerFinnedJellyfish(const DigitView& view, CellSet anchor, Matches& matches) {
  forEachFinLine(view, anchor, [&](const TwoLineBox& start) {
    const CellSet third = view.places(start.emptyLine & start.thirdBox);
    if (third.size() != 1) return;
    const CellSet covers = view.cross(start.fin) | view.cross(start.farEnd) | view.cross(third);
    for (CellSet line : view.lines(view.places(view.cross(third) - start.thirdBox))) {
      if (view.count(line & covers) != 3) continue;
      if (view.count(line) != 3) return;
      matches.push_back(
          {.names = {"四列内鳍交叉鱼(p427-1)", "Exo-finned Mutant Jellyfish "},
           .targets = view.places(view.cross(start.fin) - anchor - line),
           .baseSets = {start.finLine, line, anchor, start.thirdBox},
           .fins = start.fin,
           .cause = view.placesInTurn({start.finLine, line, anchor | start.thirdBox})});
      return;
    }
  });
}

// Two lines, two stems and the box.
void innerFinnedSquirmbag(const DigitView& view, CellSet anchor, Matches& matches) {
  forEachFinLine(view, anchor, [&](const TwoLineBox& start) {
    const CellSet cover = view.cross(start.farEnd);
    for (CellSet line : view.lines(view.places(cover - box(start.farEnd)))) {
      if (view.count(line & view.chute(cover)) == 1 && boxes(view.places(line)).size() == 3) {
        traceStems(view, start, line, matches);
      }
    }
  });
}

// A line and a box of two places each, which overlap in a second fin, two stems and the anchor.
void diagonalSquirmbag(const DigitView& view, CellSet anchor, Matches& matches) {
  forEachDiagonalRole(view, anchor, [&](const DiagonalBox& start) {
    const CellSet finLine = view.line(start.fin);
    const CellSet finStem = view.cross(start.fin);
    if (view.count(finStem) != 3) return;
    for (Cell joint : view.places(start.thirdCross - anchor)) {
      const CellSet line = view.line(joint);
      const CellSet secondFin = view.places(line) - joint;
      const CellSet finBox = box(secondFin);
      if (secondFin.size() != 1 || view.count(finBox) != 2) continue;
      if (!view.has(view.line(view.places(finBox) - secondFin) & finStem)) continue;
      if (view.count(finStem & box(joint)) != 1) continue;

      const CellSet foot = view.places(finStem - box(joint) - anchor);
      for (CellSet stem : view.crosses(view.places(view.line(foot) - box(foot)))) {
        if (view.count(stem) != 3 || view.count(stem & (finLine | start.secondLine)) != 2) continue;
        matches.push_back({.names = {"五列内鳍交叉鱼(p428-1)", kSquirmbag},
                           .targets = view.places(finLine & view.cross(secondFin)),
                           .baseSets = {stem, finStem, line, anchor, finBox},
                           .fins = secondFin | start.fin,
                           .cause = view.placesInTurn({stem, finStem, line, anchor | finBox})});
      }
    }
  });
}

// Three lines, a stem and two boxes. The stem overlaps the second box in a second fin.
void diagonalWhale(const DigitView& view, CellSet anchor, Matches& matches) {
  forEachDiagonalRole(view, anchor,
                      [&](const DiagonalBox& start) { traceWhale(view, start, matches); });
}

}  // namespace qelvani::fish
