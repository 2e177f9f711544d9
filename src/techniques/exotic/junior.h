#pragma once

#include <optional>

#include "techniques/exotic/exocet.h"
#include "techniques/exotic/junior_sites.h"

namespace qelvani::exotic {

// A junior exocet's site with its two-cell base, on the board as it is now.
struct Junior : JuniorSite {
  Junior(const Board& live, const JuniorSite& site)
      : JuniorSite(site),
        board(live),
        base(site.room),
        digits(live.candidatesIn(base)),
        targets(targetsOf(live, way, base.first(), crossLines)) {}

  // A target is exact if it has just the base digits, and wide if it has more.
  CellSet exactTargets() const { return targets & board.cellsWithExactly(digits); }
  CellSet wideTargets() const { return (targets & board.cellsWithAll(digits)) - exactTargets(); }
  Cell otherTarget(Cell target) const { return (targets - target).first(); }
  // The other two cells of a target's segment.
  CellSet neighbours(Cell target) const { return way.segment(target) - target; }

  // A deduction with nothing struck yet.
  Exocet start() const {
    Exocet exocet(way, base, cover);
    exocet.joinCause(cover | targets);
    return exocet;
  }

  const Board& board;
  CellSet base;
  DigitSet digits;
  CellSet targets;
};

// Two targets, and a base without any digit of the cover cells.
std::optional<Exocet> plainExocet(const Junior& junior);
// Two targets, and a base that has one such digit.
std::optional<Exocet> mirrorExocet(const Junior& junior, Digit crossDigit);
// Three or four targets.
std::optional<Exocet> conjugateExocet(const Junior& junior);

}  // namespace qelvani::exotic
