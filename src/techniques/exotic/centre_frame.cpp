// The centre frame: a locked set of twenty cells in three rows, three columns and four boxes. It is
// made of the arms (o) of four filled cells (#), and of the four links (+) where the lines of the
// anchor, in the middle box, cross the others.
//
//   # o o | + . . | # o o     The main corner is at the top left here. The row corner shares its
//   o . . |       | o . .     row and the column corner its column; their other lines are the
//   o . . |       | o . .     side column and the side row.
//   ------+-------+------
//   + . . | # o o | + . .
//         | o . . |
//         | o . . |
//   ------+-------+------
//   # o o | + . . |
//   o . . |       |
//   o . . |       |

#include "techniques/exotic/exotic.h"
#include "techniques/exotic/locked_set.h"

namespace qelvani::exotic {
namespace {

constexpr House kMiddleBox = House::box(5);
constexpr Orientation kAcross = Orientation::rows();
constexpr Orientation kDown = Orientation::columns();

// The chute of the main line, then of the side line.
constexpr std::array<std::pair<int, int>, 2> kOuterChutes = {{{1, 3}, {3, 1}}};

struct Frame {
  Cell anchor;
  Cell mainCorner;
  Cell rowCorner;
  Cell columnCorner;

  CellSet cells() const {
    return armsOf(anchor) | armsOf(mainCorner) | armsOf(rowCorner) | armsOf(columnCorner) |
           CellSet{crossing(rowOf(anchor), columnOf(mainCorner)),
                   crossing(rowOf(anchor), columnOf(rowCorner)),
                   crossing(rowOf(mainCorner), columnOf(anchor)),
                   crossing(rowOf(columnCorner), columnOf(anchor))};
  }
};

// Starts from the digits that run all along the main row. Each further house takes what is still
// without a slot where the frame enters it.
std::optional<Sectors> shareOutDigits(const Board& board, const Frame& frame) {
  const auto arms = [](Orientation way, Cell corner) { return way.segment(corner) - corner; };
  const DigitSet running =
      board.commonCandidates(arms(kAcross, frame.mainCorner) | arms(kAcross, frame.rowCorner));
  if (running.size() != 2 && running.size() != 3) return std::nullopt;

  Sectors sectors = {{rowOf(frame.mainCorner), running}};
  const auto give = [&](House house, CellSet entry, CellSet settled) {
    DigitSet digits = board.candidatesIn(entry);
    for (Cell cell : settled) digits -= slotsAt(cell, sectors) & board.candidates(cell);
    sectors.push_back({house, digits});
    return digits.any();
  };
  const auto turnAt = [&](Cell corner, Orientation entering) {
    const CellSet exit = arms(entering.transposed(), corner);
    if (give(boxOf(corner), arms(entering, corner), armsOf(corner))) {
      give(entering.crossLine(corner), exit, exit);
    }
  };
  turnAt(frame.mainCorner, kAcross);
  turnAt(frame.rowCorner, kAcross);
  turnAt(frame.columnCorner, kDown);

  const Cell rowLink = crossing(rowOf(frame.anchor), columnOf(frame.mainCorner));
  const Cell columnLink = crossing(rowOf(frame.columnCorner), columnOf(frame.anchor));
  give(rowOf(frame.anchor), rowLink, rowLink);
  give(columnOf(frame.anchor), columnLink, columnLink);
  give(kMiddleBox, armsOf(frame.anchor), armsOf(frame.anchor));
  return sectors;
}

// Tells whether the run is over: a single is simpler than any further frame.
bool tryFrame(const Board& board, const Frame& frame, Recorder& found) {
  const CellSet cells = frame.cells();
  if (!cells.within(board.emptyCells())) return false;
  std::optional<Sectors> sectors = shareOutDigits(board, frame);
  if (!sectors || slotCount(*sectors) != cells.size() || !coverOnce(board, *sectors, cells)) {
    return false;
  }
  // The boxes give up their digits first, then the rows and then the columns, each kind in the
  // order in which it was given them.
  std::ranges::stable_sort(*sectors, {}, [](const Sector& sector) { return sector.house.kind(); });
  if (!clearSectors(*sectors, cells, found)) return false;
  highlightLineDigits(*sectors, cells, found);
  found.commit();
  return found.full() || board.cellsWithCount(1).any();
}

bool searchAround(const Board& board, Cell anchor, CellSet corners, Recorder& found) {
  for (const auto& [mainBand, sideBand] : kOuterChutes) {
    for (const auto& [mainStack, sideStack] : kOuterChutes) {
      const auto cornersIn = [&](int band, int stack) {
        return corners & kAcross.boxAt(band, stack).cells();
      };
      for (Cell columnCorner : cornersIn(sideBand, mainStack)) {
        for (Cell mainCorner : cornersIn(mainBand, mainStack) & columnOf(columnCorner).cells()) {
          for (Cell rowCorner : cornersIn(mainBand, sideStack) & rowOf(mainCorner).cells()) {
            if (tryFrame(board, {anchor, mainCorner, rowCorner, columnCorner}, found)) return true;
          }
        }
      }
    }
  }
  return false;
}

}  // namespace

void findCentreFrames(const Board& board, Recorder& found) {
  if (!isSparse(board)) return;
  found.limitParts(kMostParts);
  const CellSet corners = cornersWithArmsIn(board, board.emptyCells());
  for (Cell anchor : (corners & kMiddleBox.cells())) {
    if (searchAround(board, anchor, corners, found)) return;
  }
}

}  // namespace qelvani::exotic
