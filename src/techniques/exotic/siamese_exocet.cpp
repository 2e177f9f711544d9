// The Siamese exocet: two bases in one chute, on the same cross lines. Each clears its own targets.
// If no digit can stand in both, they share out four digits between them, and the inner cells (i),
// which see all four base cells, lose those.
//
//   B B # | i . . | T . .
//   . . i | # B B | T . .
//   . . T | T . . | # . .

#include "techniques/exotic/base_templates.h"
#include "techniques/exotic/cross_triple.h"
#include "techniques/exotic/exotic.h"

namespace qelvani::exotic {
namespace {

constexpr NamesView kNames = {"孪生飞鱼导弹 (p488)", "Siamese Junior Exocet "};

std::optional<int> baseChute(const CrossTriple& triple) {
  const std::optional<int> chute = triple.freeChute();
  if (chute && triple.fullLines.intersects(triple.way.chuteLines(*chute))) {
    return chuteOfLine(triple.partialLines().first());
  }
  return chute;
}

bool shareOutFourDigits(const Board& board, CellSet first, CellSet second) {
  const DigitSet digits = board.candidatesIn(first | second);
  return digits.size() == 4 && std::ranges::none_of(digits, [&](Digit digit) {
           return canStandInBoth(board, digit, first, second);
         });
}

void recordTwins(const Board& board, const CrossTriple& triple, CellSet first, CellSet second,
                 DigitSet digits, Recorder& found) {
  const Orientation way = triple.way;
  Exocet exocet(way, first | second, triple.cover);
  CellSet inner;
  for (const auto& [base, twin] : {std::pair(first, second), std::pair(second, first)}) {
    inner |= board.emptyCells(boxOf(base.first())) & triple.cells & way.line(twin.first()).cells();
    const CellSet targets = targetsOf(board, way, base.first(), triple.cells);
    const DigitSet own = board.candidatesIn(base);
    exocet.joinCause(targets | inner);
    if (targets.size() == 2 && forcedInto(board, own, base, targets)) {
      exocet.keepOnly(digits | own, targets);
    }
  }
  if (shareOutFourDigits(board, first, second)) {
    exocet.strike(digits & board.candidatesIn(first | second), inner);
  }
  exocet.name(kNames);
  exocet.record(found);
}

void tryTriple(const Board& board, const CrossTriple& triple, Recorder& found) {
  const std::optional<int> chute = baseChute(triple);
  if (!chute) return;
  const auto [open, pure, nearPure] = BaseCandidates(board, triple, *chute);
  if (open.size() != 3 && open.size() != 4) return;
  const auto bases = basesAmong(triple.way, pure.any() ? pure : nearPure);
  if (bases.size() != 2) return;

  DigitSet digits = open;
  if (pure.empty() && open.size() == 3) {
    // One more digit, the same in all four cells, makes up the four.
    digits = board.candidatesIn(bases[0] | bases[1]);
    if (digits.size() != 4 || !digits.contains(open)) return;
  }
  recordTwins(board, triple, bases[0], bases[1], digits, found);
}

}  // namespace

void findSiameseExocets(const Board& board, Recorder& found) {
  found.limitParts(kMostParts);
  for (const CrossTriple& triple : crossTriples(board)) {
    if (triple.fullLines.size() < 2 || triple.singleLines.size() != 3) continue;
    tryTriple(board, triple, found);
    if (found.full()) return;
  }
}

}  // namespace qelvani::exotic
