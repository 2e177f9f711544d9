#pragma once

#include <vector>

#include "board/board.h"
#include "board/orientation.h"

namespace qelvani::exotic {

enum class Layout {
  kStandard,   // One target in each of the other two boxes.
  kConjugate,  // One or both of them have two.
  kOneCell,    // One base cell and one target.
};

// A place where the filled cells suggest a junior exocet. Candidates play no part in it.
struct JuniorSite {
  Orientation way;
  CellSet crossLines;
  CellSet cover;  // The filled cells of the cross lines that count.
  CellSet baseChute;
  Layout layout;
  CellSet room;  // The two base cells; for a one-cell base, the cells that it may be.

  CellSet chuteCover() const { return cover & baseChute; }
  // The line of the first cover cell in one of the base chute's boxes.
  House coverLine(House box) const { return way.line((cover & box.cells()).first()); }
};

std::vector<JuniorSite> juniorSites(const Board& board);

}  // namespace qelvani::exotic
