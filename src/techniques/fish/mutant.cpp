// Mutant swordfish and jellyfish: cross lines serve among the base sets, beside the base lines, and
// boxes cover both where they meet.
//
//   x x . | . x .
//   * * c | . * .
//   ------+------     Two rows and a column (c) need two boxes and one column.
//   * * c | . * .
//   x x . | . x .

#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

// The base cross line is the third of the chute of `main`; the fin of the base lines is on `side`.
void twoFinMutantTurn(const BaseLines& base, const CoverPair& main, const CoverPair& side,
                      Matches& matches) {
  const CellSet stem = main.third;
  if (base.holds(stem) || base.has(side.third) || base.weights(side.both()) != Counts{1, 2}) return;

  const CellSet firstBox = box(base.cells(main.high));
  const CellSet secondBox =
      box(base.cells((base.holds(main.high - firstBox) ? main.high : main.low) - firstBox));
  const CellSet stemFin = base.places(stem - firstBox - secondBox);
  if (base.count(stem & firstBox) != 1 || base.count(stem & secondBox) != 1) return;
  if (stemFin.size() != 1) return;

  const CellSet lineFin = base.cells(base.coverOfWeight(1, side.both()));
  const CellSet cover = base.coverOfWeight(2, side.both());
  if (!base.shareBand(stemFin, lineFin)) return;
  if (base.holds(base.line(lineFin) & (box(stemFin) | cover))) return;

  const CellSet onCover = firstOf(base.cells(cover - box(lineFin)));
  const CellSet shortLine = base.line(onCover);
  if (base.weight(shortLine) != 2 || base.holds(shortLine - box(onCover) - secondBox)) return;
  matches.push_back({.names = {"四链列(外鳍交叉鱼)(422-2) ", "Exo-finned Mutant Swordfish"},
                     .targets = base.places(base.line(stemFin) & cover),
                     .baseSets = {stem},
                     .fins = stemFin | lineFin});
}

}  // namespace

// The base lines and the third cross line, the stem, of a chute with two cover lines. A swordfish's
// stem may have a fin outside the two cover boxes.
void mutantFish(const BaseLines& base, Matches& matches) {
  constexpr NamesView kSwordfish = {"三链列(交叉鱼)p(417)", "Mutant Swordfish"};
  constexpr NamesView kJellyfish = {"四链列(交叉鱼)p(419-1/2)", "Mutant Jellyfish"};
  const auto pairs = base.pairs();
  if (pairs.empty()) return;
  const CellSet stem = pairs[0].third;
  const CellSet onPair = base.cells(pairs[0].both());
  if (base.holds(stem & box(base[0] & stem)) || base.lines(onPair).size() != 2) return;

  const CellSet onSecondLine = onPair - base.line(onPair);
  const CellSet firstBox = box(onPair);
  const CellSet secondBox = box(onSecondLine);
  const CellSet covers = joined(base.covers()) - pairs[0].both();
  if (firstBox == secondBox || base.coverOfWeight(1, covers).any()) return;
  if (base.count(stem & firstBox) > 2 || base.count(stem & secondBox) > 2) return;

  const CellSet fins = base.places(stem - firstBox - secondBox);
  if (fins.empty() && base.has(stem & firstBox) && base.has(stem & secondBox)) {
    matches.push_back({.names = base.size() == 2 ? kSwordfish : kJellyfish,
                       .targets = base.others(covers | firstBox | secondBox) - stem,
                       .baseSets = {stem}});
  } else if (fins.size() == 1 && base.size() == 2 && base.weight(base.line(onSecondLine)) == 2) {
    matches.push_back({.names = {"三链列(外鳍交叉鱼)p(421-2)", "Exo-finned Mutant Swordfish"},
                       .targets = base.places(base.line(fins) & covers),
                       .baseSets = {stem},
                       .fins = fins});
  }
}

// Two lines and two cross lines of two places each, covered by a cross line, two boxes and a line.
void twoCrossMutantJellyfish(const BaseLines& base, Matches& matches) {
  Houses stems;
  Houses footLines;
  CellSet coverBoxes;
  for (CellSet thin : base.coversOfWeight(1)) {
    const CellSet home = box(base.cells(thin));
    for (CellSet stem : base.crosses(home - thin)) {
      if (base.count(stem & home) != 1 || base.count(stem - home) != 1) continue;
      stems.push_back(stem);
      footLines.push_back(base.line(base.places(stem - home)));
      coverBoxes |= home;
    }
  }
  if (stems.size() != 2 || footLines[0] != footLines[1]) return;
  matches.push_back(
      {.names = {"四链列交叉鱼 p(420-2)", "Mutant Jellyfish"},
       .targets = base.others(base.coverOfWeight(2) | footLines[0] | coverBoxes) - joined(stems),
       .baseSets = stems});
}

// Two lines and one of their own cover lines. The base cell where they meet is an inner fin.
void innerFinnedMutantSwordfish(const BaseLines& base, Matches& matches) {
  const CellSet full = base.chuteWeighing({1, 1, 2});
  if (full.empty()) return;
  const Houses thin = base.coversOfWeight(1, full);
  const CellSet low = base.cells(thin[0]);
  const CellSet high = base.cells(thin[1]);
  if (base.line(low) == base.line(high)) return;

  for (CellSet fin : {high, low}) {
    const CellSet stem = base.cross(fin);
    const CellSet rest = base.others(stem);
    if (rest.size() != 2 || !rest.intersects(box(low)) || !rest.intersects(box(high))) continue;
    matches.push_back({.names = {"三链列内鳍交叉鱼 p(426-2)", "Finned Franken Jellyfish "},
                       .targets = base.others(box(fin) - stem),
                       .baseSets = {stem},
                       .fins = fin});
    return;
  }
}

// Two lines on the same three covers, and two cross lines whose feet lie on one line. The fin is
// the other place of the shorter cross line.
void finnedTwoCrossJellyfish(const BaseLines& base, Matches& matches) {
  const auto pairs = base.pairs();
  if (pairs.size() != 1) return;
  const CellSet stem = pairs[0].third;
  const CellSet head = base.places(stem & base.band(base[0]));
  const CellSet foot = base.places(stem - base.band(base[0]) - base.band(base[1]));
  if (head.size() != 1 || foot.size() != 1 || base.count(stem) != 3) return;

  const CellSet lone = base.cells(base[0] - pairs[0].both());
  for (CellSet finStem : base.crosses(box(lone) - base.cross(lone))) {
    const CellSet fin = base.places(finStem & box(lone));
    if (base.count(finStem) != 2 || fin.size() != 1 || !base.has(finStem & base.line(foot)))
      continue;
    if (base.line(fin) == base.line(head)) continue;
    matches.push_back({.names = {"四链列(外鳍交叉鱼)(422-1)", "Exo-finned Mutant Swordfish"},
                       .targets = base.places(base.line(fin) & joined(base.covers())),
                       .baseSets = {stem, finStem},
                       .fins = fin});
  }
}

// Three lines and a cross line, with one fin on the lines and one on the cross line.
// No real board has this shape: it wants the digit placed in a chute whose three boxes all have
// places.
void twoFinMutantJellyfish(const BaseLines& base, Matches& matches) {
  const auto pairs = base.pairs();
  if (pairs.size() != 2) return;
  twoFinMutantTurn(base, pairs[1], pairs[0], matches);
  twoFinMutantTurn(base, pairs[0], pairs[1], matches);
}

}  // namespace qelvani::fish
