// The box ring: a locked set of the sixteen trivalue arms of a rectangle of filled cells. Each of
// the four boxes offers three slots, and each of the four lines that join them one.

#include "techniques/exotic/exotic.h"
#include "techniques/exotic/locked_set.h"

namespace qelvani::exotic {
namespace {

// The boxes of each ring, clockwise from the top left.
constexpr std::array<std::array<int, 4>, 9> kRings = {{{1, 2, 5, 4},
                                                       {2, 3, 6, 5},
                                                       {4, 5, 8, 7},
                                                       {5, 6, 9, 8},
                                                       {1, 2, 8, 7},
                                                       {2, 3, 9, 8},
                                                       {1, 3, 6, 4},
                                                       {4, 6, 9, 7},
                                                       {1, 3, 9, 7}}};

// Side i leads from box i to the next. The digits are filled in once the ring has closed.
struct Ring {
  CellSet cells;
  Sectors boxes;
  Sectors sides;

  CellSet on(int side) const { return cells & sides[side].house.cells(); }
  CellSet on(int side, int box) const { return on(side) & boxes[box].house.cells(); }
};

std::optional<Ring> walk(Cell first, const std::array<int, 4>& boxes, CellSet corners) {
  Ring ring;
  Cell corner = first;
  for (int i = 0; i < 4; ++i) {
    const House side = kOrientations[i % 2].line(corner);
    ring.cells |= armsOf(corner);
    ring.boxes.push_back({boxOf(corner), {}});
    ring.sides.push_back({side, {}});
    const CellSet next = corners & side.cells() & House::box(boxes[(i + 1) % 4]).cells();
    if (next.empty()) return std::nullopt;
    corner = next.first();
  }
  return corner == first ? std::optional(ring) : std::nullopt;
}

// A side's digit leaves three for the next box, and those leave one for the next side.
bool shareOutDigits(const Board& board, Ring& ring) {
  ring.sides[0].digits = board.commonCandidates(ring.on(0));
  for (int side = 0; side < 4; ++side) {
    DigitSet& digit = ring.sides[side].digits;
    if (side > 0) digit = board.candidatesIn(ring.on(side, side)) - ring.boxes[side].digits;
    const bool closing = side == 3;
    if (digit.size() != 1) return false;
    if (!closing && !digit.within(board.commonCandidates(ring.on(side)))) return false;

    const int next = (side + 1) % 4;
    ring.boxes[next].digits = board.candidatesIn(ring.on(side, next)) - digit;
    if (ring.boxes[next].digits.size() != 3) return false;
  }
  return board.candidatesIn(ring.on(0, 0)) - ring.sides[0].digits == ring.boxes[0].digits;
}

bool record(const Board& board, const Ring& ring, Recorder& found) {
  // The first box, where the walk set out, is the last to give up its own digits.
  Sectors cleared = ring.sides;
  for (int box = 1; box <= 4; ++box) cleared.push_back(ring.boxes[box % 4]);
  // A digit that all four arms have and that is not the box's own belongs to both sides. The box's
  // three digits cannot fill four cells, so it stands in one of them.
  for (const Sector& box : ring.boxes) {
    cleared.push_back({box.house, board.commonCandidates(ring.cells & box.house.cells())});
  }
  if (!clearSectors(cleared, ring.cells, found)) return false;
  found.mark(ring.cells, CellCode::kSecondSet);
  highlightLineDigits(ring.sides, ring.cells, found);
  return found.commit();
}

}  // namespace

void findBoxRing(const Board& board, Recorder& found) {
  const CellSet corners = cornersWithArmsIn(board, board.trivalueCells());
  for (const auto& boxes : kRings) {
    for (Cell first : (corners & House::box(boxes[0]).cells())) {
      std::optional<Ring> ring = walk(first, boxes, corners);
      if (ring && shareOutDigits(board, *ring) && record(board, *ring, found)) return;
    }
  }
}

}  // namespace qelvani::exotic
