// Guardians. A loop of five cells cannot alternate between true and false, so something outside the
// loop must break it.

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kBrokenLoopNames{"守护者-伪环 (p188)", " Guardian "};
constexpr NamesView kPairLoopNames{"守护者-死环 (p190)", " Guardian Pair"};

// The broken loop of one digit. Without the guardians (G) every side would be a strong link, so one
// of them is true, and a cell that sees them all is not.
//
//   x G . | x (gate)          The gate's line carries the box's third place.
//   . . x | .
//   ------+
//       x   x (corner)        The post's line, and the corner's two, may have a guardian each.
//     (post)
struct Sides {
  House gateLine;
  House postLine;
};

std::optional<Sides> sidesOf(const Board& board, Digit digit, Cell first, Cell second,
                             Orientation along) {
  const std::array<Sides, 4> shapes = {{
      {along.line(first), along.crossLine(second)},
      {along.crossLine(second), along.line(first)},
      {along.line(second), along.crossLine(first)},
      {along.crossLine(first), along.line(second)},
  }};
  for (Sides sides : shapes) {
    const CellSet onGateLine = board.places(digit, sides.gateLine);
    const int onPostLine = board.places(digit, sides.postLine).size();
    if (onGateLine.size() == 3 && (onGateLine & boxCells(first)).size() == 2 &&
        (onPostLine == 2 || onPostLine == 3)) {
      return sides;
    }
  }
  return std::nullopt;
}

bool tryBrokenLoop(const Board& board, Digit digit, Cell first, Cell second, Orientation along,
                   Recorder& found) {
  const std::optional<Sides> sides = sidesOf(board, digit, first, second, along);
  if (!sides) return false;
  const CellSet inBox = board.places(digit, boxOf(first));
  const Cell gate = (board.places(digit, sides->gateLine) - inBox).first();
  const CellSet posts = board.places(digit, sides->postLine) - inBox;
  const Orientation gateWay = Orientation::along(sides->gateLine);

  for (Cell post : posts) {
    const Cell corner = gateWay.corner(post, gate);
    const CellSet loop{first, second, gate, post, corner};
    const CellSet onLine = board.places(digit, along.line(corner)) - loop;
    const CellSet onCrossLine = board.places(digit, along.crossLine(corner)) - loop;
    if (!board.has(corner, digit) || onLine.size() > 1 || onCrossLine.size() > 1) continue;

    CellList pattern = inBox;
    for (CellSet more : {CellSet(gate), posts, CellSet(corner), onLine, onCrossLine}) {
      pattern.append(more);
    }
    const CellSet guardians = setOf(pattern) - loop;
    if (!found.strike(digit, commonPeers(guardians), pattern)) continue;
    found.highlightCandidates(setOf(pattern), digit);
    found.mark(guardians, CellCode::kSingledOut);
    return found.commit(kBrokenLoopNames);
  }
  return false;
}

bool findBrokenLoop(const Board& board, Digit digit, House box, Recorder& found) {
  const CellSet places = board.places(digit, box);
  if (places.size() != 3) return false;
  for (Orientation along : kOrientations) {
    for (Cell guardian : {places.last(), places.first(), places.nth(1)}) {
      const CellSet side = places - guardian;
      if (sharedLine(side)) continue;
      if (tryBrokenLoop(board, digit, side.first(), side.last(), along, found)) return true;
    }
  }
  return false;
}

// The loop of two digits. Five cells cannot all be x or y, so one of the two guardians is h. Tells
// whether the loop stands, even if it strikes nothing.
//
//   xy .  . | xy
//   .  xy . | .
//   --------+
//   * xyh * | xyh      * loses h.
bool tryPairLoop(const Board& board, Cell start, Orientation along, Recorder& found) {
  const DigitSet pair = board.candidates(start);
  const CellSet twins = bivalues(board, pair);
  const CellSet box = boxCells(start);
  const std::optional<Cell> onLine = ((twins & along.lineCells(start)) - box).firstIfAny();
  const std::optional<Cell> inBox = ((twins & box) - along.crossCells(start)).firstIfAny();
  if (!onLine || !inBox) return false;

  const CellSet beyond = along.crossLine(*onLine).cells() - boxOf(*onLine).cells();
  const std::optional<Cell> guardian = (beyond & trivalues(board, pair)).firstIfAny();
  if (!guardian) return false;
  const Cell fellow = crossing(along.line(*guardian), along.crossLine(*inBox));
  if (board.candidates(fellow) != board.candidates(*guardian)) return false;

  const Digit guarding = board.otherDigit(*guardian, pair);
  found.strike(guarding, along.lineCells(fellow) - *guardian - fellow,
               {start, *onLine, *inBox, *guardian, fellow});
  found.highlight({*guardian, fellow}, guarding);
  found.commit(kPairLoopNames);
  return true;
}

}  // namespace

void findGuardedLoop(const Board& board, Recorder& found) {
  for (Digit digit : kDigits) {
    for (House box : kBoxes) {
      if (findBrokenLoop(board, digit, box, found)) return;
    }
  }
  for (Cell start : board.bivalueCells()) {
    for (Orientation along : kOrientations) {
      if (tryPairLoop(board, start, along, found)) return;
    }
  }
}

}  // namespace qelvani::elementary
