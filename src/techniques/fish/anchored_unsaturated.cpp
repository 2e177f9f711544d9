// Unsaturated fish of five and six base sets that are mostly boxes, traced from one line. They
// have more cover sets than base sets, and hold because a true target would leave a ring of places
// that cannot be filled.

#include "techniques/fish/anchors.h"
#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

constexpr std::string_view kStarfish = "Unsaturated Starfish";
constexpr std::string_view kWhale = "Unsaturated Whale";

// One half of the four-box starfish: the box of a fin (f) and a second box along its cross line,
// which this returns.
//
//   . f .     x x .
//   x . .     x x .
//   x . .     . . .
CellSet boxBehind(const DigitView& view, CellSet fin) {
  const CellSet home = box(fin);
  const CellSet finCross = view.cross(fin);
  const CellSet sideCross = view.cross(home - finCross);
  if (view.count(home) != 3 || view.count(home & sideCross) != 2) return {};
  if (view.count(finCross) != 3 || view.count(sideCross) != 4) return {};
  const CellSet behind = box(view.places(finCross - home));
  const bool fits = view.count(behind) == 4 && view.count(behind & finCross) == 2 &&
                    view.count(behind & sideCross) == 2;
  return fits ? behind : CellSet();
}

// From a line with a pair of places in the split line's chute and two lone ones, to the third box.
void closeOverPairLine(const DigitView& view, const SplitLine& split, CellSet tripleLine,
                       CellSet pairLine, Matches& matches) {
  const CellSet ends = view.places(pairLine - view.chute(split.pairBox));
  if (view.count(pairLine & split.pairCrosses()) != 2 || view.count(pairLine) != 4) return;
  if (ends.size() != 2 || inOneBox(ends)) return;
  const CellSet sideCross = view.cross(view.places(split.loneBox - split.loneCross));
  if (!ends.intersects(sideCross)) return;

  const CellSet farEnd = ends - sideCross;
  const CellSet onward = view.places(view.cross(farEnd) - box(farEnd));
  const CellSet lastBox = box(onward);
  const CellSet odd = view.places(lastBox) - onward;
  if (onward.size() != 2 || !onward.within(lastBox) || odd.size() != 1) return;
  if (view.has(lastBox & tripleLine)) return;
  const Houses sets = {split.pairBox, split.loneBox, lastBox, tripleLine, pairLine};
  matches.push_back({.names = {"五连列不饱和鱼 p(452-1)", kWhale},
                     .targets = view.places(view.line(odd) & split.pairCrosses()) - joined(sets),
                     .baseSets = sets});
}

// `heavy` is the cross line on which the pair box has two places, and `echo` another box on it.
void traceTwoBoxWhale(const DigitView& view, CellSet anchor, const SplitLine& split, CellSet heavy,
                      CellSet echo, Matches& matches) {
  const CellSet onHeavy = view.places(echo & heavy);
  if (onHeavy.size() != 2 || view.count(echo) != 4 || view.crosses(view.places(echo)).size() != 3)
    return;
  const CellSet firstLine = view.line(onHeavy.first());
  const CellSet secondLine = view.line(onHeavy.last());
  if (view.count(echo & firstLine) != 2 || view.count(echo & secondLine) != 2) return;

  // The last band has two lines that start on the cross lines of the lone box's places.
  const CellSet partner = view.places(split.loneBox - anchor);
  const CellSet lastBand = kCells - view.band(anchor) - view.band(echo);
  const CellSet baseBox = box(view.places(lastBand & split.loneCross));
  const CellSet loneLine = view.line(view.places(baseBox & split.loneCross));
  const CellSet partnerLine = view.line(view.places((baseBox & view.cross(partner)) - loneLine));
  const CellSet bothLines = loneLine | partnerLine;
  if (partnerLine.empty() || view.count(baseBox & bothLines) != 2) return;

  const CellSet stemChute = kCells - view.chute(heavy) - view.chute(baseBox);
  const CellSet loneStem = view.cross(view.places(loneLine & stemChute));
  const CellSet partnerStem = view.cross(view.places(partnerLine & stemChute));
  const CellSet stems = loneStem | partnerStem;
  if (view.count(stemChute & bothLines) != 2 || view.crosses(stems & anchor).size() != 2) return;

  const CellSet firstStem = view.cross(view.places(firstLine & stems));
  if (firstStem.empty() || !view.has(secondLine & (stems - firstStem))) return;
  if (view.count(stemChute & view.band(echo)) != 2) return;
  const CellSet target = view.places((lastBand - bothLines) & heavy);
  if (target.empty()) return;
  matches.push_back(
      {.names = {"六连列不饱和鱼 p(453-1)", kWhale},
       .targets = target,
       .baseSets = {baseBox, echo, loneStem, partnerStem, view.line(partner), anchor}});
}

// The line on which a box has a place on both cross lines of the pair. Each of those has one more,
// both before that line or both after it.
CellSet rungIn(const DigitView& view, const SplitLine& split, CellSet echo) {
  const CellSet low = view.places(echo & split.lowCross);
  const CellSet high = view.places(echo & split.highCross);
  if (low.size() != 2 || high.size() != 2 || view.has(echo & split.thirdCross)) return {};
  const bool firstShared = view.line(low.first()) == view.line(high.first());
  const bool lastShared = view.line(low.last()) == view.line(high.last());
  if (firstShared == lastShared) return {};
  return view.line(firstShared ? low.first() : low.last());
}

// `echo` is another box on the cross lines of the pair.
void traceThreeBoxWhale(const DigitView& view, CellSet anchor, const SplitLine& split, CellSet echo,
                        Matches& matches) {
  const CellSet rung = rungIn(view, split, echo);
  const CellSet rungBox = box(view.places(rung & split.loneCross));
  if (view.count(rungBox) != 3 || view.count(rungBox & rung) != 2) return;
  const CellSet rungCross = view.cross(view.places((rungBox & rung) - split.loneCross));
  const CellSet odd = view.places(rungBox - rung - split.loneCross - rungCross);

  // The third box has a place on each cross line, two of them on one line.
  const CellSet lastBox = box(view.places(split.loneCross - rungBox - split.loneBox));
  const CellSet last = view.places(lastBox);
  if (odd.empty() || last.size() != 3 || view.crosses(last).size() != 3) return;
  if (view.lines(last).size() != 2) return;
  const CellSet single =
      last.where([&](Cell cell) { return (last & view.line(cell)).size() == 1; });

  const CellSet oddLine = view.line(odd);
  const CellSet oddEnd = firstOf(view.places(oddLine - rungBox - echo));
  const CellSet firstStem = view.cross(oddEnd);
  const CellSet footBox = box(view.places(view.line(single) & firstStem));
  const CellSet secondStem = view.cross(view.places(footBox & view.line(last - single)));
  if (view.count(firstStem) != 2 || view.count(secondStem) != 2) return;
  if (!view.has((secondStem & box(oddEnd)) - oddLine - rung)) return;

  const CellSet struckCross = view.cross(view.places(oddLine & echo));
  const CellSet targets = view.places(struckCross - anchor - echo);
  if (targets.empty()) return;
  matches.push_back({.names = {"六连列不饱和鱼 p(453-2)", kWhale},
                     .targets = targets,
                     .baseSets = {firstStem, secondStem, anchor, echo, rungBox, lastBox}});
}

}  // namespace

// Just one of the anchor's two fins is true, so just one of the boxes behind them has the digit on
// its fin's cross line. A line of those boxes is struck if, without it, they could not differ so.
void fourBoxStarfish(const DigitView& view, CellSet anchor, Matches& matches) {
  const CellSet fins = view.places(anchor);
  if (fins.size() != 2 || inOneBox(fins)) return;
  const CellSet left = boxBehind(view, fins.first());
  const CellSet right = boxBehind(view, fins.last());
  if (left.empty() || right.empty()) return;

  const Houses lines = view.lines(left);
  const CellSet line = view.count(lines[0] & (left | right)) == 4 ? lines[0] : lines[1];
  const CellSet targets = view.places(line - left - right);
  if (view.count(line & (left | right)) != 4 || targets.empty()) return;
  const CellSet painted = box(fins.first()) | box(fins.last()) | left | right;
  matches.push_back({.names = {"五连列不饱和鱼  p(450-3)", kStarfish},
                     .targets = targets,
                     .baseSets = {box(fins.first()), box(fins.last()), left, right, anchor},
                     .fins = fins,
                     .painted = painted});
}

// The anchor fills a segment and has one lone place. With it go a second line of four places and a
// box in each chute.
void threeBoxStarfish(const DigitView& view, CellSet anchor, Matches& matches) {
  if (view.count(anchor) != 4) return;
  const CellSet tripleBox = box(secondOf(view.places(anchor)));
  const CellSet lone = view.places(anchor - tripleBox);
  if (lone.size() != 1) return;

  const CellSet sideBox = box(anchor - tripleBox - box(lone));
  const Houses sideLines = view.lines(sideBox - anchor);
  const CellSet thinLine = view.count(sideBox & sideLines[0]) == 1 ? sideLines[0] : sideLines[1];
  const CellSet struckLine = joined(sideLines) - thinLine;
  if (view.count(sideBox & thinLine) != 1 || view.count(sideBox & struckLine) < 2) return;

  const CellSet loneCross = view.cross(lone);
  for (Cell joint : view.places(view.cross(view.places(sideBox & thinLine)) - sideBox)) {
    const CellSet line = view.line(joint);
    const std::optional<SplitLine> split = splitLine(view, line - box(joint));
    if (view.count(line) != 4 || !split || !split->pairBox.within(view.chute(tripleBox))) continue;
    if (split->loneCross == loneCross) continue;

    const CellSet lastBand = kCells - view.band(anchor) - view.band(line);
    const CellSet underTriple = lastBand & view.chute(tripleBox);
    const CellSet underLone = lastBand & view.chute(lone);
    if (view.count(underTriple) < 2 || view.has(underLone - loneCross - split->loneCross)) continue;
    if (!view.has(underLone & loneCross) || !view.has(underLone & split->loneCross)) continue;
    const CellSet targets = view.places(struckLine & split->pairCrosses());
    if (targets.empty()) continue;
    matches.push_back({.names = {"五连列不饱和鱼  p(452-1)", kStarfish},
                       .targets = targets,
                       .baseSets = {sideBox, underTriple, underLone, anchor, line}});
  }
}

// The anchor's two boxes, a line that fills a segment, a line with a pair, and a third box.
void threeBoxUnsaturatedFish(const DigitView& view, CellSet anchor, Matches& matches) {
  const std::optional<SplitLine> split = splitLine(view, anchor);
  if (!split || view.count(split->pairBox) != 4 || view.count(split->loneBox) != 3) return;
  const CellSet secondLine = view.line(view.places(split->pairBox - anchor));
  if (view.count(secondLine) != 4 || view.has(secondLine - split->pairBox - split->loneBox)) return;
  if (view.count(split->loneBox & split->loneCross) != 2) return;
  if (!view.has(split->pairBox & split->thirdCross)) return;

  for (Cell joint : view.places(split->thirdCross - split->pairBox)) {
    const CellSet tripleLine = view.line(joint);
    const CellSet end = view.places(tripleLine - box(joint));
    if (view.count(tripleLine) != 4 || end.size() != 1) continue;
    if (view.count(split->loneBox & view.cross(end)) != 2) continue;
    for (Cell pairStart : view.places(split->lowCross - split->pairBox - box(joint))) {
      closeOverPairLine(view, *split, tripleLine, view.line(pairStart), matches);
    }
  }
}

// Two lines through the same two boxes, two cross lines and two more boxes.
void twoBoxWhale(const DigitView& view, CellSet anchor, Matches& matches) {
  const std::optional<SplitLine> split = splitLine(view, anchor);
  if (!split || view.count(split->loneBox) != 2 || view.count(split->pairBox) != 4) return;
  const CellSet secondLine = view.line(view.places(split->loneBox - anchor - split->loneCross));
  if (view.count(secondLine) != 3 || view.count(secondLine & split->pairBox) != 2) return;
  if (!view.has(split->pairBox & split->thirdCross)) return;
  const CellSet heavy = view.cross(view.places(secondLine & split->pairCrosses()));
  for (CellSet echo : boxes(heavy - split->pairBox)) {
    traceTwoBoxWhale(view, anchor, *split, heavy, echo, matches);
  }
}

// The anchor, two cross lines of two places and three boxes.
void threeBoxWhale(const DigitView& view, CellSet anchor, Matches& matches) {
  const std::optional<SplitLine> split = splitLine(view, anchor);
  if (!split) return;
  for (CellSet echo : boxes(split->highCross - split->pairBox)) {
    traceThreeBoxWhale(view, anchor, *split, echo, matches);
  }
}

}  // namespace qelvani::fish
