// The domino loop: a locked set of the sixteen empty arms (o) of a rectangle of filled cells (#).
// A digit that all four arm cells of a line have takes a slot in that line; every other candidate
// takes a slot in its box.
//
//   . o . |     | . o .
//   o # o |     | o # o
//   . o . |     | . o .
//   ------+-----+------
//   . o . |     | . o .
//   o # o |     | o # o
//   . o . |     | . o .

#include "techniques/exotic/exotic.h"
#include "techniques/exotic/locked_set.h"
#include "techniques/exotic/thirds.h"

namespace qelvani::exotic {
namespace {

// The loop as its two rows, or its two columns, see it.
struct Sides {
  Sectors lines;
  Sectors boxes;  // What the lines' segments have besides, corner by corner.

  bool balanced() const { return lines[0].digits.size() == lines[1].digits.size(); }
};

Sides sidesOf(const Board& board, Orientation way, const CellList& corners, CellSet loop) {
  Sides sides;
  for (House line : linesMeeting(way, setOf(corners))) {
    sides.lines.push_back({line, board.commonCandidates(loop & line.cells())});
  }
  for (Cell corner : corners) {
    sides.boxes.push_back(
        {boxOf(corner), board.candidatesIn(way.segment(corner)) - slotsAt(corner, sides.lines)});
  }
  return sides;
}

bool noneEmpty(const Sectors& sectors) {
  return std::ranges::all_of(sectors, [](const Sector& sector) { return sector.digits.any(); });
}

bool tryRectangle(const Board& board, const CellList& corners, Recorder& found) {
  CellSet loop;
  for (Cell corner : corners) loop |= armsOf(corner);
  if (!loop.within(board.emptyCells())) return false;

  const Sides columns = sidesOf(board, Orientation::columns(), corners, loop);
  const Sides rows = sidesOf(board, Orientation::rows(), corners, loop);
  Sectors lines = columns.lines;
  lines.append(rows.lines);
  if (!noneEmpty(lines) || !noneEmpty(columns.boxes)) return false;
  if (!columns.balanced() && !rows.balanced()) return false;

  int slots = slotCount(lines);
  for (int i = 0; i < corners.size(); ++i) {
    slots += (columns.boxes[i].digits | rows.boxes[i].digits).size();
  }
  if (slots != loop.size()) return false;

  for (const auto& [line, digits] : lines) {
    for (Digit digit : digits) {
      found.strike(digit, line.cells() - loop, loop);
      if (found.hasStrikes()) found.highlight(loop & line.cells(), digit);
    }
  }
  clearSectors(columns.balanced() ? columns.boxes : rows.boxes, loop, found);
  return found.commit();
}

// The line's filled cells if there is just one in each of its boxes, else none.
CellSet evenlyFilled(const Board& board, House line) {
  const CellSet filled = board.filledCells() & line.cells();
  return filled.size() == 3 && meetsThreeBoxes(filled) ? filled : CellSet();
}

// Tries the rectangles that have these two cells of a row as corners.
bool trySide(const Board& board, Cell left, Cell right, Recorder& found) {
  const CellSet rightColumn = evenlyFilled(board, columnOf(right));
  for (Cell otherLeft : evenlyFilled(board, columnOf(left)) - left) {
    const Cell otherRight = crossing(rowOf(otherLeft), columnOf(right));
    if (!rightColumn.contains(otherRight)) continue;
    CellList corners = CellSet{left, otherLeft};
    corners.append(CellSet{right, otherRight});
    if (tryRectangle(board, corners, found)) return true;
  }
  return false;
}

}  // namespace

void findDominoLoop(const Board& board, Recorder& found) {
  for (House row : kRows - Orientation::rows().chuteLines(3)) {
    const CellSet filled = evenlyFilled(board, row);
    for (Cell left : filled) {
      for (Cell right : filled.after(left)) {
        if (trySide(board, left, right, found)) return;
      }
    }
  }
}

}  // namespace qelvani::exotic
