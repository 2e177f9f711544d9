// The plain junior exocet, and what follows from it beyond its targets.
//
// If the targets lie on different lines, each one's digit is shut out of two lines of the other's
// box: out of the base line, and out of its own. So it is mirrored in one of the other's two
// neighbours (n).
//
//   a b # | . . . | . . .
//   . . . | a n n | # . .      One of these neighbours is b,
//   . . . | # . . | b n n      and one of these is a.

#include <fmt/format.h>

#include "techniques/exotic/base_templates.h"
#include "techniques/exotic/junior.h"

namespace qelvani::exotic {
namespace {

// For two to five base digits.
constexpr std::array kOneWideTargetPages = {"471", "461", "456", "462-1"};

constexpr NamesView kTargetPairNames = {"T数对飞鱼导弹 (p471-1)", "英文名：Target Pair"};
constexpr NamesView kSwordfishNames = {"三连列飞鱼导弹 (p479)", "Swordfish Theorem"};
constexpr NamesView kBivalueBaseNames = {"X致命双格同宫 JE (p484)", "英文名：Same-Box Theorem"};
constexpr NamesView kLoneOfThreeNames = {"双格同宫飞鱼导弹 (p469)", "英文名：Same-Box Theorem"};
constexpr NamesView kLoneOfFourNames = {"X致命飞鱼导弹 (p480)", "英文名：Bi-Bi Pattern"};
constexpr NamesView kLockedNeighbourNames = {"唯T邻飞鱼导弹 (p462-2)", "Target Pair"};
constexpr NamesView kOutsideCellNames = {"唯T邻飞鱼导弹 (p487-3)", "Target Pair"};
constexpr NamesView kFilledNeighbourNames = {"唯T邻飞鱼导弹 (p475-2)", "Target Pair"};

// Names the pattern by the shapes of its targets, and tells whether they make one.
bool nameByTargets(const Junior& junior, Exocet& exocet) {
  const int count = junior.digits.size();
  const auto name = [&](std::string_view kind, std::string_view page, std::string_view type) {
    exocet.name({fmt::format("{} 数{}飞鱼导弹 (p{})", count, kind, page),
                 fmt::format("{}-Digit Junior Exocet {}", count, type)});
    return true;
  };
  const CellSet exact = junior.exactTargets(), wide = junior.wideTargets();
  if (exact == junior.targets) return true;
  if (wide == junior.targets) {
    return junior.chuteCover().size() == 3 ? name("初级", "462-2", " Typc 2")
                                           : name("同侧", "467-2", " Typc 3");
  }
  if (exact.empty()) return false;
  if (wide.any()) return name("初级", kOneWideTargetPages[count - 2], "");
  return !junior.board.candidatesIn(junior.targets).within(junior.digits) &&
         name("初级", "462-1", " Typc 2");
}

// The four boxes that share no line with the base form a square. These are the base digits placed
// in both boxes of its falling diagonal, and then those placed in both of its rising one.
std::array<DigitSet, 2> diagonalDigits(const Junior& junior) {
  const auto [top, bottom] = otherChutes(junior.way.chuteOf(junior.base.first()));
  const auto [left, right] = otherChutes(junior.way.crossChuteOf(junior.base.first()));
  const auto placedIn = [&](int chute, int crossChute) {
    return junior.board.valuesIn(junior.way.boxAt(chute, crossChute).cells()) & junior.digits;
  };
  const DigitSet falling = placedIn(top, left) & placedIn(bottom, right);
  return {falling, (placedIn(top, right) & placedIn(bottom, left)) - falling};
}

// With two base digits, both are mirrored away from the target boxes' cover lines. If they also
// share a diagonal, each may be confined to the cross lines where the other is placed.
void strikeAroundPair(const Junior& junior, Exocet& exocet) {
  const Board& board = junior.board;
  for (Cell target : junior.targets) {
    exocet.strike(junior.digits, boxCells(target) & junior.coverLine(boxOf(target)).cells());
  }
  const auto [falling, rising] = diagonalDigits(junior);
  const bool swordfish = falling == junior.digits || rising == junior.digits;
  exocet.name(swordfish ? kSwordfishNames : kTargetPairNames);
  if (!swordfish) return;

  for (Digit digit : junior.digits) {
    const CellSet placed = board.placements((junior.digits - digit).first());
    const CellSet lines = cellsOf(linesMeeting(junior.way, {placed.nth(0), placed.nth(1)}));
    exocet.strike(digit, (lines - junior.crossLines).where([&](Cell cell) {
      return !canStandInBoth(board, digit, junior.base, cell);
    }));
  }
}

// Whether two digits in these cells could swap round a rectangle that lies in two boxes.
bool formRectangle(CellSet first, CellSet second) {
  for (Cell a : first) {
    for (Cell b : (second & boxCells(a))) {
      const std::optional<House> side = sharedLine({a, b});
      if (!side) continue;
      const Orientation way = Orientation::along(*side);
      const CellSet opposite = (first & way.crossCells(b)) | (second & way.crossCells(a));
      if (opposite.size() == 2 && sharedLine(opposite)) return true;
    }
  }
  return false;
}

// Whether the candidate, with any digit in the other base cell, would allow a second solution.
bool isDeadly(const Junior& junior, Candidate candidate) {
  const Cell other = (junior.base - candidate.cell).first();
  return std::ranges::all_of(junior.board.candidates(other) - candidate.digit, [&](Digit digit) {
    return incompatible(junior.board, candidate, {other, digit}, formRectangle);
  });
}

// Base digits on different diagonals tend to form a deadly rectangle with the base.
bool strikeByDiagonals(const Junior& junior, Exocet& exocet) {
  const auto strike = [&](DigitSet digits, CellSet cells, NamesView names) {
    bool struck = false;
    for (Digit digit : digits) {
      const CellSet deadly = (cells & junior.board.places(digit)).where([&](Cell cell) {
        return isDeadly(junior, {cell, digit});
      });
      exocet.strike(digit, deadly);
      struck |= deadly.any();
    }
    if (struck) exocet.name(names);
    return struck;
  };
  const auto [falling, rising] = diagonalDigits(junior);
  if (falling.empty() || rising.empty()) return false;

  const int count = junior.digits.size();
  const DigitSet both = falling | rising;
  const CellSet fuller = junior.base & junior.board.cellsWithCount(count);
  const bool uneven =
      fuller.any() && junior.base.intersects(junior.board.cellsWithCount(count - 1));
  if (both.size() == 2) return count == 3 && uneven && strike(both, fuller, kBivalueBaseNames);
  if (both.size() != 3) return false;
  const DigitSet lone = falling.size() == 1 ? falling : rising;
  return count == 3 ? strike(lone, junior.base, kLoneOfThreeNames)
                    : uneven && strike(lone, fuller, kLoneOfFourNames);
}

// One neighbour is a base digit, so there is room beside it for only one other. A digit locked in
// the segment is that one; of two digits with one place outside it, one must go there.
bool strikeByNeighbours(const Junior& junior, Cell target, Exocet& exocet) {
  const Board& board = junior.board;
  const CellSet neighbours = junior.neighbours(target);
  const auto outside = [&](Digit digit) {
    return board.places(digit, boxOf(target)) - junior.way.segment(target);
  };
  const DigitSet confined = (~junior.digits).where([&](Digit digit) {
    const bool onCrossLine = board.places(digit, boxOf(target)).intersects(junior.crossLines);
    return board.places(digit).contains(neighbours) &&
           outside(digit).size() <= (onCrossLine ? 0 : 1);
  });
  if (confined.empty()) return false;

  if (outside(confined.first()).empty()) {
    exocet.joinCause(neighbours);
    exocet.keepOnly(junior.digits | confined.first(), neighbours);
    exocet.highlight(confined.first(), neighbours);
    exocet.name(kLockedNeighbourNames);
    return true;
  }
  if (confined.size() < 2) return false;
  const DigitSet pair = {confined.nth(0), confined.nth(1)};
  const CellSet refuge = (outside(pair.first()) & outside(pair.last())) - board.bivalueCells();
  if (refuge.empty()) return false;
  exocet.joinCause(neighbours | refuge);
  exocet.keepOnly(pair, refuge);
  exocet.highlight(pair, neighbours | refuge);
  exocet.name(kOutsideCellNames);
  return true;
}

// A target's only empty neighbour has the same digit as the other target, so the two keep the
// neighbour's base digits. It is the other target itself that is paired with the neighbour. The
// exact target's own neighbour, though looked at first, is no stand-in for the exact target when
// the other target's neighbour is tried: it holds the other target's digit, which that pair need
// not include.
void strikeByOnlyNeighbour(const Junior& junior, Exocet& exocet) {
  const Board& board = junior.board;
  const std::optional<Cell> exact = junior.exactTargets().firstIfAny();
  if (!exact) return;
  for (Cell target : {*exact, junior.otherTarget(*exact)}) {
    const CellSet neighbour = junior.neighbours(target) & board.emptyCells();
    const DigitSet pair = board.candidatesIn(neighbour) & junior.digits;
    if (!board.candidates(target).contains(junior.digits)) continue;
    if (neighbour.size() != 1 || pair.size() != 2) continue;
    exocet.joinCause(neighbour);

    const Cell other = junior.otherTarget(target);
    if (!board.candidates(other).contains(pair)) continue;
    exocet.keepOnly(pair, neighbour | other);
    exocet.name(kFilledNeighbourNames);
    return;
  }
}

// Only the first argument that applies is added.
void strikeBeyondTargets(const Junior& junior, Exocet& exocet) {
  const int count = junior.digits.size();
  const bool mirrored = !sharedLine(junior.targets);
  if (count == 2 && mirrored && junior.exactTargets() == junior.targets) {
    return strikeAroundPair(junior, exocet);
  }
  if (count == 3 || count == 4) {
    if (strikeByDiagonals(junior, exocet) || !mirrored) return;
    bool applied = false;
    for (Cell target : junior.targets) applied |= strikeByNeighbours(junior, target, exocet);
    if (applied) return;
  }
  if (junior.chuteCover().size() == 3) strikeByOnlyNeighbour(junior, exocet);
}

}  // namespace

std::optional<Exocet> plainExocet(const Junior& junior) {
  Exocet exocet = junior.start();
  if (!nameByTargets(junior, exocet)) return {};
  if (!forcedInto(junior.board, junior.digits, junior.base, junior.targets)) return {};
  exocet.keepOnly(junior.digits, junior.targets);
  strikeBeyondTargets(junior, exocet);
  return exocet;
}

}  // namespace qelvani::exotic
