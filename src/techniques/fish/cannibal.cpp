// Cannibalistic fish. A base cell that lies in two cover sets would use up both while serving one
// base set, which leaves too few for the rest. So the fish strikes that cell of its own, the
// cannibal, along with the usual targets.

#include "techniques/fish/anchors.h"
#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

constexpr std::string_view kJellyfish = "Cannid=balistic Jellyfish ";

Match eating(const BaseLines& base, CellSet cannibals, CellSet coverSets, NamesView names) {
  return {.names = names,
          .targets = base.others(coverSets) | cannibals,
          .special = cannibals,
          .cause = base.cells() - cannibals};
}

}  // namespace

// A line, a cross line and a box. The cannibal is the corner of the box's places.
//
//   x x . | . . x
//   . . c | . . *
//   ------+------
//   . . c | . b B     B lies on the cover row and on the cover column.
//   . . . | . . b
//   . . . | . . b
void cannibalSwordfish(const DigitView& view, CellSet anchor, Matches& matches) {
  const std::optional<SplitLine> split = splitLine(view, anchor);
  if (!split) return;
  const CellSet stem = split->thirdCross;
  if (view.count(stem) != 2 || view.count(stem & split->pairBox) != 1) return;

  const CellSet footLine = view.line(view.places(stem - split->pairBox));
  const CellSet cannibal = view.places(footLine & split->loneCross);
  const CellSet home = box(cannibal);
  if (view.has(home - footLine - split->loneCross)) return;
  if (view.count(home & footLine) < 2 || view.count(home - footLine) < 2) return;
  matches.push_back(
      {.names = {"自噬三链列鱼  p(434)", "Cannid=balistic Swordfish"},
       .targets =
           view.places((split->loneCross | split->pairBox) - home - anchor - stem) | cannibal,
       .baseSets = {anchor, stem, home},
       .special = cannibal,
       .cause = view.places(anchor)});
}

// Four lines, covered by three cross lines and a box that overlaps one of them.
void cannibalJellyfish(const BaseLines& base, Matches& matches) {
  const auto pairs = base.pairs();
  if (pairs.empty()) return;
  const CellSet full = base.chute(pairs[0].low);
  if (base.weights(full) != Counts{1, 2, 3}) return;
  const CellSet start = base.cells(base.coverOfWeight(1, full));
  const CellSet home = box(start);
  const CellSet heavy = base.coverOfWeight(3, full);
  const CellSet cannibal = firstOf(base.cells(heavy & home));
  if (cannibal.empty() || base.holds(heavy & base.line(start))) return;
  if (base.holds(base.coverOfWeight(2, full) - home)) return;

  const CellSet startEnd = base.cells(base.line(start) - home);
  if (startEnd.size() != 1) return;
  const CellSet startCover = base.cross(startEnd);
  const CellSet cannibalCover = base.cross(base.cells(base.line(cannibal) - home - box(startEnd)));
  const CellSet onwardLine = base.line(base.cells(startCover - box(startEnd)));
  if (!base.holds(cannibalCover - onwardLine)) return;
  matches.push_back(eating(base, cannibal, startCover | cannibalCover | heavy | home,
                           {"四连列自噬鱼  p(435)", kJellyfish}));
}

// Five lines, covered by three cross lines that meet them all and two boxes.
void cannibalStarfish(const BaseLines& base, Matches& matches) {
  const CellSet thinChute = base.chuteWeighing({1, 1, 5});
  const CellSet lightChute = base.chuteWeighing({2, 2, 5});
  if (thinChute.empty() || lightChute.empty()) return;
  if (base.weights(~(thinChute | lightChute)) != Counts{5}) return;
  const CellSet heavyCovers = joined(base.coversOfWeight(5));

  const CellSet thin = base.cells(thinChute - heavyCovers);
  if (!inOneBox(thin) || thin.within(base.line(thin))) return;
  const Houses light = base.coversOfWeight(2, lightChute);
  const CellSet lightStart = firstOf(base.cells(light[0]));
  if (!base.holds((light[1] & box(lightStart)) - base.line(lightStart))) return;

  const CellSet coverBoxes = box(thin) | box(lightStart);
  matches.push_back(eating(base, base.cells(heavyCovers & coverBoxes), heavyCovers | coverBoxes,
                           {"五连列自噬鱼  p(436-2)", "Cannid=balistic Starfish "}));
}

// Two lines and three boxes. The shorter line has its inner fin in one of those boxes, and the
// cannibal is that box's other place on the fin's cover line.
void innerFinnedCannibal(const BaseLines& base, Matches& matches) {
  const CellSet cover = base.coverOfWeight(2);
  const CellSet shortLine = base.lineOfLength(2);
  const CellSet longEnds = base.cells(base.lineOfLength(3) - cover);
  if (shortLine.empty() || inOneBox(longEnds)) return;

  // The short line's other place shares a chute with one of the long line's.
  const CellSet shortEnd = base.cells(shortLine - cover);
  const CellSet nearEnd = longEnds & base.chute(shortEnd);
  if (nearEnd.empty()) return;
  const CellSet nearCross = base.cross(base.cells(box(nearEnd)));
  const CellSet pairBox = box(base.chute(shortEnd) - box(shortEnd) - box(nearEnd));
  if (!base.has(pairBox & nearCross) || !base.has(pairBox & base.cross(shortEnd))) return;
  if (base.has(pairBox - nearCross - base.cross(shortEnd))) return;

  const CellSet farCross = base.cross(base.cells(box(longEnds - nearEnd)));
  const CellSet elbowBox = box(shortLine & farCross);
  const CellSet elbowEnd = base.places(elbowBox & farCross);
  const CellSet elbowLine = base.line(elbowBox - shortLine - base.line(elbowEnd));
  if (base.holds(elbowBox) || elbowEnd.size() != 1 || !base.has(elbowBox & elbowLine)) return;
  if (base.has(elbowBox - elbowEnd - elbowLine)) return;

  const CellSet fin = shortLine & cover;
  const CellSet cannibal = base.places(elbowLine & cover);
  if (cannibal.empty() || base.count(box(fin)) != 3 || base.count(box(fin) & elbowLine) != 2)
    return;
  matches.push_back({.names = {"四连列内鳍自噬鱼  p(437)", kJellyfish},
                     .targets = base.others(cover),
                     .baseSets = {pairBox, elbowBox, box(fin)},
                     .fins = fin,
                     .special = cannibal});
}

}  // namespace qelvani::fish
