#pragma once

#include <optional>

#include "board/board.h"
#include "board/orientation.h"
#include "board/recorder.h"

// Locked sets over several houses. A house takes each digit once, so every pair of a house and a
// digit is a slot that at most one cell can use. If every candidate of some cells falls into one of
// a list of slots, and there are only as many slots as cells, the cells use them all: no other cell
// of such a house can take that digit.
namespace qelvani::exotic {

// The slots that one house offers.
struct Sector {
  House house;
  DigitSet digits;
};

using Sectors = InlineVector<Sector, 24>;

int slotCount(const Sectors& sectors);
// The digits for which the cell has a slot.
DigitSet slotsAt(Cell cell, const Sectors& sectors);
// Whether each candidate of the cells falls into exactly one slot.
bool coverOnce(const Board& board, const Sectors& sectors, CellSet cells);
// Whether every cell can have a slot to itself for one of its candidates. At most 32 slots.
bool canSeat(const Board& board, const Sectors& sectors, CellSet cells);

// Strikes each sector's digits from its house outside the cells, and tells whether any stood there.
bool clearSectors(const Sectors& sectors, const CellList& cells, Recorder& found);
// Shows the digits of the sectors that are lines, in those of the cells that have them.
void highlightLineDigits(const Sectors& sectors, CellSet cells, Recorder& found);

// The searches over whole lines are only worth making on a nearly empty grid.
inline bool isSparse(const Board& board) { return board.filledCells().size() < 25; }

// The four cells of a corner's box on its row and its column.
constexpr CellSet armsOf(Cell corner) {
  return (boxCells(corner) & (rowOf(corner).cells() | columnOf(corner).cells())) - corner;
}

// The filled cells whose arms all lie among `cells`.
inline CellSet cornersWithArmsIn(const Board& board, CellSet cells) {
  return board.filledCells().where([&](Cell corner) { return armsOf(corner).within(cells); });
}

}  // namespace qelvani::exotic
