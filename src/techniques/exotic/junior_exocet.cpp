// The junior exocet: base and targets in one chute. Which argument applies depends on how many
// targets there are, and on whether the base has a digit that is filled in on a cross line.

#include "techniques/exotic/base_templates.h"
#include "techniques/exotic/exotic.h"
#include "techniques/exotic/junior.h"

namespace qelvani::exotic {
namespace {

constexpr NamesView kOneCellNames = {"一基准格飞鱼导弹 (p465-2)", "2-Digit Junior Exocet  Typc 1"};
constexpr NamesView kUnknownCoverNames = {"代数视角飞鱼导弹 (p467-2)", "英文名：JE Unknown Cover"};

// A bivalue base cell whose digit must stand again in a single target.
std::optional<Exocet> withOneBaseCell(const Board& board, const JuniorSite& site) {
  const std::optional<Cell> base = (site.room & board.bivalueCells()).firstIfAny();
  if (!base) return {};
  const DigitSet digits = board.candidates(*base);
  const Cell beside = ((site.cover & site.way.line(*base).cells()) - boxOf(*base).cells()).first();
  const CellSet target =
      (site.way.transposed().segment(beside) & board.cellsWithAll(digits)) - board.bivalueCells();
  if (target.empty() || !forcedInto(board, digits, *base, target)) return {};

  Exocet exocet(site.way, *base, site.cover);
  exocet.joinCause(site.cover | target);
  exocet.keepOnly(digits, target);
  exocet.name(site.cover.intersects(boxOf(*base).cells()) ? kOneCellNames : kUnknownCoverNames);
  return exocet;
}

std::optional<Exocet> withTwoBaseCells(const Board& board, const JuniorSite& site) {
  if (!site.room.within(board.emptyCells())) return {};
  const Junior junior(board, site);
  const DigitSet crossDigits =
      board.candidatesIn(site.way.segment(site.room.first())) & board.valuesIn(site.cover);
  if (junior.digits.size() < 2 || junior.digits.size() > 5 || crossDigits.size() > 1) return {};
  if (site.layout == Layout::kConjugate) return conjugateExocet(junior);
  return crossDigits.empty() ? plainExocet(junior) : mirrorExocet(junior, crossDigits.first());
}

}  // namespace

void findJuniorExocets(const Board& board, Recorder& found) {
  found.limitParts(kMostParts);
  for (const JuniorSite& site : juniorSites(board)) {
    const std::optional<Exocet> exocet = site.layout == Layout::kOneCell
                                             ? withOneBaseCell(board, site)
                                             : withTwoBaseCells(board, site);
    if (exocet) exocet->record(found);
    if (found.full()) return;
  }
}

}  // namespace qelvani::exotic
