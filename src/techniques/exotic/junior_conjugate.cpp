// Junior exocets with two targets in one box. Other digits that are locked there take one of the
// two, and the other counts as a single target.

#include "techniques/exotic/base_templates.h"
#include "techniques/exotic/junior.h"

namespace qelvani::exotic {
namespace {

constexpr std::string_view kWithPair = "3-Digit JE With Conjugate Pair";
constexpr NamesView kPairNames = {"3 数共轭类型飞鱼导弹 (p463-2)", kWithPair};
constexpr NamesView kLockedBlockNames = {"共轭对死锁区块JE (p478)", kWithPair};
constexpr NamesView kTwoPairsNames = {"3 数共轭类型飞鱼导弹 (p465-1)", kWithPair};
constexpr NamesView kSubsetNames = {"3 数数组类型飞鱼导弹 (p468)", "3-Digit JE With Subset"};

CellSet targetsIn(const Junior& junior, House box) { return junior.targets & box.cells(); }

// The digits outside the base whose only places in the box are its two targets.
DigitSet conjugateDigits(const Junior& junior, House box) {
  return (~junior.digits).where([&](Digit digit) {
    return junior.board.places(digit, box) == targetsIn(junior, box);
  });
}

// The lone target's digit is mirrored in the block: the two cells of the double box, besides a
// target, on the lone target's cover line. A second locked digit then fills the last of the four.
std::optional<Digit> blockDigit(const Junior& junior, House doubleBox, CellSet block) {
  const Board& board = junior.board;
  if (!board.cellsWithAll(junior.digits).contains(block)) return {};
  const auto digit = (board.candidatesIn(block) - junior.digits).firstWhere([&](Digit candidate) {
    return board.places(candidate, doubleBox).size() == 2;
  });
  return digit && board.places(*digit, doubleBox).within(block | junior.targets) ? digit
                                                                                 : std::nullopt;
}

Exocet withPair(const Junior& junior, House doubleBox, Digit conjugate) {
  const CellSet twins = targetsIn(junior, doubleBox);
  const Cell lone = (junior.targets - twins).first();
  const CellSet blockLine = doubleBox.cells() & junior.coverLine(boxOf(lone)).cells();
  const CellSet block = blockLine - twins;

  Exocet exocet = junior.start();
  exocet.highlight(conjugate, twins);
  if (const std::optional<Digit> locked = blockDigit(junior, doubleBox, block)) {
    exocet.joinCause(block);
    exocet.keepOnly(junior.digits | conjugate | *locked, junior.targets | block);
    exocet.highlight(*locked, blockLine);
    exocet.name(kLockedBlockNames);
  } else {
    exocet.keepOnly(junior.digits | conjugate, twins);
    exocet.keepOnly(junior.digits, lone);
    exocet.name(kPairNames);
  }
  return exocet;
}

// Two digits are locked in the two targets and one more cell. A base digit takes a target, so they
// take the rest.
std::optional<Exocet> withSubset(const Junior& junior, House doubleBox, Digit first) {
  const Board& board = junior.board;
  const CellSet twins = targetsIn(junior, doubleBox);
  const CellSet subset = board.places(first, doubleBox);
  if (subset.size() != 3 || !subset.contains(twins)) return {};
  const CellSet extra = subset - twins;
  const auto second =
      (board.candidatesIn(extra) - junior.digits - first).firstWhere([&](Digit digit) {
        const CellSet places = board.places(digit, doubleBox);
        return places.size() >= 2 && places.within(subset);
      });
  if (!second) return {};

  Exocet exocet = junior.start();
  exocet.joinCause(extra);
  exocet.keepOnly({first, *second}, extra);
  exocet.keepOnly(junior.digits | first | *second, twins);
  exocet.keepOnly(junior.digits, junior.targets - twins);
  exocet.highlight(first, subset);
  exocet.highlight(*second, subset);
  exocet.name(kSubsetNames);
  return exocet;
}

std::optional<Exocet> withOneDoubleBox(const Junior& junior) {
  const House box = (boxesMeeting(junior.baseChute) - boxesMeeting(junior.cover)).first();
  const DigitSet conjugates = conjugateDigits(junior, box);
  for (Digit digit : ~junior.digits) {
    if (conjugates.contains(digit)) return withPair(junior, box, digit);
    if (std::optional<Exocet> exocet = withSubset(junior, box, digit)) return exocet;
  }
  return {};
}

std::optional<Exocet> withTwoDoubleBoxes(const Junior& junior) {
  Exocet exocet = junior.start();
  DigitSet used;
  for (House box : boxesMeeting(junior.targets)) {
    const DigitSet conjugates = conjugateDigits(junior, box) - used;
    if (conjugates.empty()) return {};
    used |= conjugates.last();
    exocet.keepOnly(junior.digits | conjugates.last(), targetsIn(junior, box));
    exocet.highlight(conjugates.last(), targetsIn(junior, box));
  }
  exocet.name(kTwoPairsNames);
  return exocet;
}

}  // namespace

std::optional<Exocet> conjugateExocet(const Junior& junior) {
  if (junior.digits.size() != 3) return {};
  std::optional<Exocet> exocet =
      junior.targets.size() == 3 ? withOneDoubleBox(junior) : withTwoDoubleBoxes(junior);
  if (!exocet || !forcedInto(junior.board, junior.digits, junior.base, junior.targets)) return {};
  return exocet;
}

}  // namespace qelvani::exotic
