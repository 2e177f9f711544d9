// Swordfish and jellyfish of lines alone. With one cover line too many, the base cells on it are
// fins: either a fin is true or the fish is, so the fish strikes only within the fins' box.
//
//   x . . | x . . | . . .
//   x . . | . . . | x . .
//   ------+-------+------
//   . . . | . . . | * . .
//   . . . | x . . | x f .
//
// A Siamese fish is two finned fish on the same base lines: each of two cover lines can be taken
// for the fins, and then the other is struck in their box.

#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

constexpr NamesView kFinnedJellyfish = {"四连列外鳍(退化)鱼 (p54/58)", "Finned Jellyfish "};

// The base cells of one cover line, taken for fins.
struct Fin {
  Fin(const BaseLines& base, CellSet coverLine)
      : cover(coverLine), cells(base.cells(cover)), home(box(cells)), line(base.line(cells)) {}

  CellSet cover;
  CellSet cells;
  CellSet home;
  CellSet line;
};

Match siamese(const BaseLines& base, const Fin& a, const Fin& b, NamesView names) {
  return {.names = names,
          .targets = base.others((a.home & b.cover) | (b.home & a.cover)),
          .fins = a.cells | b.cells};
}

bool apartOnLinesOfTwoAndThree(const BaseLines& base, const Fin& a, const Fin& b) {
  return a.home != b.home && sorted({base.weight(a.line), base.weight(b.line)}) == Counts{2, 3};
}

}  // namespace

// As many cover lines as base lines.
void basicFish(const BaseLines& base, Matches& matches) {
  constexpr NamesView kSwordfish = {"三连列 剑鱼 (p45)", "Swordfish-Wing "};
  constexpr NamesView kJellyfish = {"四连列水母 (p47-3)", "Jellyfish-Wing"};
  const CellSet targets = base.others(joined(base.covers()));
  if (targets.empty()) return;
  matches.push_back({.names = base.size() == 3 ? kSwordfish : kJellyfish, .targets = targets});
}

// The fin stands beside a cover line that meets all three base lines, or beside two such.
void finnedSwordfish(const BaseLines& base, Matches& matches) {
  const Fin fin(base, base.coverOfWeight(1));
  const CellSet beside = base.cells(fin.line & fin.home) - fin.cells;
  if (sorted(base.lengths()) == Counts{2, 3, 4} && base.weight(fin.line) == 4 &&
      beside.size() == 1 && base.weight(base.cross(beside)) == 3) {
    matches.push_back({.names = {"三连列外鳍鱼 (p53-1) ", "Finned Swordfish "},
                       .targets = base.others(fin.home & base.cross(beside)),
                       .fins = fin.cells});
    return;
  }

  if (base.weights() != Counts{1, 2, 3, 3} || base.weights(fin.home) != Counts{1, 3, 3}) return;
  matches.push_back({.names = {"三连列外鳍鱼 (p55-1) ", "Finned Swordfish "},
                     .targets = base.others(fin.home - fin.cover),
                     .fins = fin.cells});
}

void siameseSwordfish(const BaseLines& base, Matches& matches) {
  const Houses thin = base.coversOfWeight(1);
  const Fin a(base, thin[0]);
  const Fin b(base, thin[1]);
  const bool threeBands = !base.shareBand(base[0], base[1]) && !base.shareBand(base[1], base[2]);
  const int coversOfTwo = base.coversOfWeight(2).size();
  if (coversOfTwo == 1 && apartOnLinesOfTwoAndThree(base, a, b)) {
    matches.push_back(siamese(base, a, b, {"孪生三连列外鳍鱼 (p61) ", "Finned Swordfish "}));
  } else if (coversOfTwo == 2 && threeBands) {
    matches.push_back(siamese(base, a, b, {"孪生三连列外鳍鱼 (p60) ", "Finned Swordfish "}));
  }
}

// Both other cross lines of the fin's box lead to a base line of two places.
void finnedJellyfish(const BaseLines& base, Matches& matches) {
  if (base.weights() != Counts{1, 2, 2, 2, 2}) return;
  const Fin fin(base, base.coverOfWeight(1));
  const CellSet beside = base.cells(fin.line & fin.home) - fin.cells;
  if (base.weight(fin.line) != 3 || beside.size() != 1) return;

  const CellSet nearCover = base.cross(beside);
  const CellSet farCover = base.cross(fin.home - fin.cover - nearCover);
  const CellSet nearLine = base.line(base.cells(nearCover - fin.home));
  const CellSet farLine = base.line(base.cells(farCover - fin.home));
  if (nearLine == farLine || base.weight(nearLine) != 2 || base.weight(farLine) != 2) return;
  matches.push_back(
      {.names = kFinnedJellyfish, .targets = base.others(fin.home - fin.cover), .fins = fin.cells});
}

// The fin is the only base cell of its box: without it, the fish would fall apart.
void sashimiJellyfish(const BaseLines& base, Matches& matches) {
  if (sorted(base.lengths()) != Counts{2, 2, 3, 4}) return;
  const Fin fin(base, base.coverOfWeight(1));
  if (base.weight(fin.line) != 2 || base.weight(fin.home) != 1) return;

  const CellSet flanks = base.chute(fin.cover) - fin.cover;
  const CellSet middle = base.lineOfLength(3);
  const CellSet longest = base.lineOfLength(4);
  const CellSet otherShort = base.cells() - fin.line - middle - longest;
  const CellSet outerCover = base.cross(otherShort - flanks);
  if (!otherShort.intersects(flanks) || base.weight(middle & flanks) != 2) return;
  if (!base.holds(longest - flanks - outerCover)) return;
  matches.push_back(
      {.names = kFinnedJellyfish, .targets = base.others(fin.home & flanks), .fins = fin.cells});
}

void siameseJellyfish(const BaseLines& base, Matches& matches) {
  const Houses thin = base.coversOfWeight(1);
  const Fin a(base, thin[0]);
  const Fin b(base, thin[1]);
  if (!apartOnLinesOfTwoAndThree(base, a, b)) return;
  const auto& [shorter, longer] = base.weight(a.line) == 2 ? std::pair(a, b) : std::pair(b, a);
  if (!base.holds(longer.line & base.cross(base.cells(shorter.line - shorter.home)))) return;
  matches.push_back(siamese(base, a, b, {"孪生四连列外鳍鱼 (p62)", "Siamese Jellyfish "}));
}

// The base lines lie two to a band, and each twin has two fins, one above the other in a box.
void doublyFinnedSiameseJellyfish(const BaseLines& base, Matches& matches) {
  const CellSet shortest = base.lineOfLength(2);
  const CellSet middle = base.lineOfLength(3);
  const CellSet longest = base.lineOfLength(4);
  if (shortest.empty() || middle.empty() || longest.empty()) return;
  const auto isStacked = [&](CellSet cell) {
    return base.weight(base.cross(cell)) == 2 && base.weight(base.cross(cell) & box(cell)) == 2;
  };

  CellSet finEnd = firstOf(base.cells(shortest));
  CellSet otherEnd = secondOf(base.cells(shortest));
  if (!isStacked(finEnd)) {
    std::swap(finEnd, otherEnd);
    if (!isStacked(finEnd) || box(finEnd) == box(otherEnd)) return;
  }
  const Fin a(base, base.cross(finEnd));

  // The twin's fins are sought only in the first box along the middle line.
  const CellSet twinEnd = firstOf(base.cells(middle & box(middle)));
  if (box(middle) == a.home || !isStacked(twinEnd)) return;
  const Fin b(base, base.cross(twinEnd));

  const CellSet shared = base.cross(otherEnd);
  const CellSet onward = base.cross(base.cells(middle - shared - b.cover));
  if (!base.holds(middle & shared) || !base.holds(longest - shared - b.cover - onward)) return;
  matches.push_back(siamese(base, a, b, {"孪生四连列外鳍鱼 (p63)", "Finned Jellyfish "}));
}

}  // namespace qelvani::fish
