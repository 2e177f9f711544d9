// Sue de Coq around a hinge. The row of one bivalue cell and the column of another meet in a third
// box. Four cells of that box tie the two together through two more digits, the box digits: six
// cells for two slots each in the row, the column and the box.
//
//   pq .  . | pquv  .  pqrsu       The hinge is the cell where the row meets the column. It either
//           |  .    uv  .          belongs to the set, as here, or is filled.
//           |  .    .  rsu
//   --------+--------------
//           |           rs

#include "techniques/exotic/cell_finder.h"
#include "techniques/exotic/exotic.h"
#include "techniques/exotic/locked_set.h"

namespace qelvani::exotic {
namespace {

constexpr NamesView kOpenHingeNames = {"度SDC摒除法 (p500)", "Degree-base SDC "};
constexpr NamesView kFilledHingeNames = {"三段SDC摒除法 (p501)", "SDC Degree 2"};

struct Frame {
  CellSet rowSegment() const { return Orientation::rows().segment(hinge); }
  CellSet columnSegment() const { return Orientation::columns().segment(hinge); }

  Cell rowEnd;
  Cell columnEnd;
  Cell hinge;
  DigitSet rowDigits;
  DigitSet columnDigits;
};

Frame frameOf(const Board& board, Cell rowEnd, Cell columnEnd) {
  return {rowEnd, columnEnd, crossing(rowOf(rowEnd), columnOf(columnEnd)), board.candidates(rowEnd),
          board.candidates(columnEnd)};
}

struct SueDeCoq {
  CellList cells;
  Sectors cleared;
  NamesView names;
  Frame frame;
};

// The cell that joins a line's two digits to both box digits or, failing that, to one.
std::optional<Cell> findJoint(const Board& board, CellSet segment, DigitSet lineDigits,
                              DigitSet boxDigits) {
  const std::optional<Cell> full = firstWithOnly(board, segment, 4, lineDigits | boxDigits);
  return full ? full : firstShaped(board, segment, {3, lineDigits, boxDigits});
}

std::optional<SueDeCoq> withOpenHinge(const Board& board, const Frame& frame) {
  const DigitSet lineDigits = frame.rowDigits | frame.columnDigits;
  const DigitSet atHinge = board.candidates(frame.hinge);
  if (lineDigits.size() != 4 || !atHinge.contains(lineDigits) || atHinge == lineDigits) return {};

  const House box = boxOf(frame.hinge);
  const CellSet offLines = box.cells() - frame.rowSegment() - frame.columnSegment();
  const auto boxEnd =
      ((offLines & board.bivalueCells()) - board.cellsWithAny(lineDigits)).firstIfAny();
  if (!boxEnd) return {};
  const DigitSet boxDigits = board.candidates(*boxEnd);
  if (!atHinge.within(lineDigits | boxDigits)) return {};

  const auto onRow = findJoint(board, frame.rowSegment(), frame.rowDigits, boxDigits);
  const auto onColumn = findJoint(board, frame.columnSegment(), frame.columnDigits, boxDigits);
  if (!onRow || !onColumn) return {};
  const bool rowIsFull = board.candidates(*onRow).contains(boxDigits);
  if (rowIsFull == board.candidates(*onColumn).contains(boxDigits)) return {};

  const Sector line = rowIsFull ? Sector{rowOf(frame.hinge), frame.rowDigits}
                                : Sector{columnOf(frame.hinge), frame.columnDigits};
  return SueDeCoq{{frame.rowEnd, frame.columnEnd, frame.hinge, *boxEnd, *onRow, *onColumn},
                  {line, {box, boxDigits}},
                  kOpenHingeNames,
                  frame};
}

// The two ends share a digit. Both may take it, so it is not struck from the hinge's box.
std::optional<SueDeCoq> withFilledHinge(const Board& board, const Frame& frame) {
  const DigitSet shared = frame.rowDigits & frame.columnDigits;
  if (shared.size() != 1 || board.isEmpty(frame.hinge)) return {};

  const auto rowInner =
      (frame.rowSegment() & board.trivalueCells() & board.cellsWithAny(frame.rowDigits))
          .firstIfAny();
  if (!rowInner) return {};
  const DigitSet boxDigits = board.candidates(*rowInner) - frame.rowDigits - frame.columnDigits;
  if (boxDigits.size() != 2) return {};

  const auto rowOuter = firstShaped(board, frame.rowSegment(), {3, frame.rowDigits, boxDigits});
  const auto columnOuter =
      firstShaped(board, frame.columnSegment(), {3, frame.columnDigits, boxDigits});
  const auto columnInner = firstWithOnly(board, frame.columnSegment(), 3, shared | boxDigits);
  if (!rowOuter || !columnOuter || !columnInner) return {};

  // The column end's own digit leaves its column before the shared one.
  const House column = columnOf(frame.hinge);
  return SueDeCoq{{frame.rowEnd, frame.columnEnd, *rowInner, *rowOuter, *columnOuter, *columnInner},
                  {{rowOf(frame.hinge), frame.rowDigits},
                   {column, frame.columnDigits - shared},
                   {column, shared},
                   {boxOf(frame.hinge), boxDigits}},
                  kFilledHingeNames,
                  frame};
}

bool record(const SueDeCoq& pattern, Recorder& found) {
  if (!clearSectors(pattern.cleared, pattern.cells, found)) return false;
  const Frame& frame = pattern.frame;
  found.highlight(setOf(pattern.cells) & rowOf(frame.hinge).cells(), frame.rowDigits);
  found.highlight(setOf(pattern.cells) & columnOf(frame.hinge).cells(), frame.columnDigits);
  return found.commit(pattern.names);
}

}  // namespace

void findHingedSueDeCoq(const Board& board, Recorder& found) {
  for (Cell rowEnd : board.bivalueCells()) {
    CellSet columnEnds = board.bivalueCells();
    for (Orientation way : kOrientations) columnEnds -= way.chuteCells(way.chuteOf(rowEnd));

    // Of each kind, only the first complete pattern counts.
    for (auto complete : {withOpenHinge, withFilledHinge}) {
      for (Cell columnEnd : columnEnds) {
        const std::optional<SueDeCoq> pattern = complete(board, frameOf(board, rowEnd, columnEnd));
        if (!pattern) continue;
        if (record(*pattern, found)) return;
        break;
      }
    }
  }
}

}  // namespace qelvani::exotic
