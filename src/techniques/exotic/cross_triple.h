#pragma once

#include <optional>
#include <vector>

#include "techniques/exotic/exocet.h"

namespace qelvani::exotic {

// Three cross lines, one in each third of the grid, and how their filled cells line up.
struct CrossTriple {
  Orientation way;
  HouseSet crossLines;
  CellSet cells;
  CellSet cover;  // The filled cells.
  // The lines on which three, two and one of them are filled.
  HouseSet fullLines;
  HouseSet doubleLines;
  HouseSet singleLines;

  HouseSet partialLines() const { return doubleLines | singleLines; }
  // The chute of the first partial line outside the first two chutes with a full line.
  std::optional<int> freeChute() const;
};

// Those with a full line, whose cross lines each have two to four filled cells, but no full
// segment.
std::vector<CrossTriple> crossTriples(const Board& board);

// The cells of a chute, off the cross lines, that may belong to a base.
struct BaseCandidates {
  BaseCandidates(const Board& board, const CrossTriple& triple, int chute);

  DigitSet open;     // The digits that are filled in on none of the cross lines.
  CellSet pure;      // These have only open digits,
  CellSet nearPure;  // and these one other besides.
};

// The pairs that share a segment, in board order; none if there are more than five cells to pair.
InlineVector<CellSet, 2> basesAmong(Orientation way, CellSet cells);

}  // namespace qelvani::exotic
