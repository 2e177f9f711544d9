// The corner frame: a locked set of the four corners of a rectangle and their sixteen arms, all
// empty. A digit that all four arm cells of a line have takes a slot in that line; every other
// candidate takes a slot in its box.
//
// A digit that all twenty cells have takes a slot in each line. In a corner it would use up two, so
// it stands in four arms, one in each box.

#include "techniques/exotic/exotic.h"
#include "techniques/exotic/locked_set.h"

namespace qelvani::exotic {
namespace {

// The top left and the bottom right box.
constexpr std::array<std::pair<int, int>, 9> kDiagonals = {
    {{1, 9}, {1, 5}, {2, 6}, {4, 8}, {5, 9}, {1, 6}, {4, 9}, {1, 8}, {2, 9}}};

bool tryFrame(const Board& board, Cell topLeft, Cell bottomRight, Recorder& found) {
  const HouseSet rows = {rowOf(topLeft), rowOf(bottomRight)};
  const HouseSet columns = {columnOf(topLeft), columnOf(bottomRight)};
  const CellSet corners = cellsOf(rows) & cellsOf(columns);
  CellSet frame = corners;
  for (Cell corner : corners) frame |= armsOf(corner);
  const std::optional<Digit> universal = board.commonCandidates(frame).firstIfAny();
  if (!universal) return false;

  Sectors sectors;
  for (House line : rows | columns) {
    sectors.push_back({line, board.commonCandidates((frame & line.cells()) - corners)});
  }
  for (Cell corner : corners) {
    DigitSet rest;
    for (Cell cell : armsOf(corner) | corner) {
      rest |= board.candidates(cell) - slotsAt(cell, sectors);
    }
    sectors.push_back({boxOf(corner), rest});
  }
  if (slotCount(sectors) != frame.size()) return false;

  for (Cell corner : corners) sectors.push_back({boxOf(corner), *universal});
  clearSectors(sectors, frame, found);
  found.strike(*universal, corners, frame);
  highlightLineDigits(sectors, frame, found);
  return found.commit();
}

}  // namespace

void findCornerFrame(const Board& board, Recorder& found) {
  const HouseSet twiceFilled =
      kHouses.where([&](House house) { return (board.filledCells() & house.cells()).size() == 2; });
  const CellSet corners = cellsOf(twiceFilled & kBoxes) & cellsOf(twiceFilled & kRows) &
                          cellsOf(twiceFilled & kColumns);
  for (const auto& [first, last] : kDiagonals) {
    for (Cell topLeft : (corners & House::box(first).cells())) {
      for (Cell bottomRight : (corners & House::box(last).cells())) {
        if (tryFrame(board, topLeft, bottomRight, found)) return;
      }
    }
  }
}

}  // namespace qelvani::exotic
