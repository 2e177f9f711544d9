// Junior exocets whose base has a cross digit: one that is filled in on a cross line, and so need
// not stand in a target. Without it the base would be a plain exocet's. Where that leads nowhere,
// the cross digit must be in the base.

#include "techniques/exotic/base_templates.h"
#include "techniques/exotic/junior.h"

namespace qelvani::exotic {
namespace {

constexpr NamesView kLockedBlockNames = {"死锁区块飞鱼导弹 (p474)", "英文名：Mirror Theorem"};
constexpr NamesView kBlockTripleNames = {"区块三数组反推JE (p477)", "英文名：Mirror Theorem"};

// Whether the cross digit must be in the base: any two other digits there either cannot both be
// placed, or leave too few digits for the cells of `block`. These lie in one house, and cannot take
// the cross digit unless the base does.
bool baseNeeds(const Junior& junior, Digit crossDigit, CellSet block = {}) {
  const Board& board = junior.board;
  const Cell first = junior.base.first(), second = junior.base.last();
  for (Digit a : board.candidates(first) - crossDigit) {
    for (Digit b : board.candidates(second) - crossDigit - a) {
      const auto starvesBlock = [&](CellSet cellsOfA, CellSet cellsOfB) {
        const CellSet rest = block - cellsOfA - cellsOfB;
        return (board.candidatesIn(rest) - a - b - crossDigit).size() < rest.size();
      };
      if (!incompatible(board, {first, a}, {second, b}, starvesBlock)) return false;
    }
  }
  return true;
}

// The cross digit fills a neighbour of one target, where the other target's digit would have to be
// mirrored. Off the base line, that other target is its only place in its box.
std::optional<Exocet> withLockedBlock(const Junior& junior, Digit crossDigit) {
  const Board& board = junior.board;
  const std::optional<Cell> exact = junior.exactTargets().firstIfAny();
  if (!exact || junior.chuteCover().size() != 3) return {};
  if (junior.digits.size() != board.valuesIn(junior.cover).size()) return {};

  const Cell other = junior.otherTarget(*exact);
  const CellSet places = board.places(crossDigit, boxOf(*exact));
  const CellSet onBaseLine = places & junior.way.line(junior.base.first()).cells();
  if (board.candidates(other) != junior.digits - crossDigit) return {};
  if (!board.placements(crossDigit).intersects(junior.neighbours(other))) return {};
  if (places - onBaseLine != *exact || !baseNeeds(junior, crossDigit)) return {};

  Exocet exocet = junior.start();
  exocet.joinBase(other);
  exocet.keepOnly(crossDigit, *exact);
  exocet.highlight(crossDigit, onBaseLine);
  exocet.name(kLockedBlockNames);
  return exocet;
}

// On the far target's line, the two target boxes have four empty cells with the base digits and
// one more, which keeps to the far box. Suppose the base were a and b, without the cross digit x.
// Both are then shut out of the two cells (o) in the near box, and so is x, which has only that box
// left on the base line. Too few base digits remain to fill them.
//
//   a b # | x x x | . . .      So x is in the base, and leaves the cells where it is drawn.
//   x x x | a . . | # . .
//   . . . | # o o | b . #
std::optional<Exocet> withBlockTriple(const Junior& junior, Digit crossDigit, Cell near) {
  const Board& board = junior.board;
  const Cell far = junior.otherTarget(near);
  const CellSet baseBox = boxOf(junior.base.first()).cells();
  const CellSet baseLine = junior.way.line(junior.base.first()).cells();
  const CellSet block = board.emptyCells(junior.way.line(far)) - baseBox;
  const CellSet farBlock = block & boxCells(far);
  if (block.size() != 4 || farBlock.size() != 2) return {};
  if (!board.candidates(near).contains(junior.digits)) return {};

  const DigitSet extra = board.candidatesIn(block) - junior.digits;
  if (extra.size() != 1 || (board.cellsWithAny(extra) & block) != farBlock) return {};
  if (board.candidatesIn(farBlock - far) != (junior.digits | extra)) return {};

  const CellSet victims = (baseBox & junior.way.lineCells(near)) | (baseLine & boxCells(near));
  if (!(board.places(crossDigit) & (baseBox | baseLine)).within(junior.base | victims)) return {};
  if (!baseNeeds(junior, crossDigit, block - farBlock)) return {};

  Exocet exocet = junior.start();
  exocet.joinCause(block);
  exocet.strike(crossDigit, victims);
  exocet.highlight(crossDigit, block);
  exocet.highlight(extra, farBlock);
  exocet.name(kBlockTripleNames);
  return exocet;
}

}  // namespace

std::optional<Exocet> mirrorExocet(const Junior& junior, Digit crossDigit) {
  if (junior.chuteCover().size() < 3 || sharedLine(junior.targets)) return {};
  if (std::optional<Exocet> exocet = withLockedBlock(junior, crossDigit)) return exocet;
  for (House box : boxesMeeting(junior.targets)) {
    const Cell near = (junior.targets & box.cells()).first();
    if (std::optional<Exocet> exocet = withBlockTriple(junior, crossDigit, near)) return exocet;
  }
  return {};
}

}  // namespace qelvani::exotic
