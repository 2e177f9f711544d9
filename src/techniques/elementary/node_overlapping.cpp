// The empty rectangle and the node-overlapping patterns. In each, a target would, if it were true,
// force a few cells along crossing lines and leave some house or cell with nothing.

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kEmptyRectangleNames{"空矩形摒除法 (p194) ", "Empty Rectangle"};
constexpr NamesView kEmptiedLineNames{"节点重叠摒除法 1 (p196)", "Node Overlapping "};
constexpr NamesView kEmptiedCellNames{"节点重叠摒除法 2 (p215)", "Node Overlapping "};
constexpr NamesView kTwoDigitNames{"节点重叠摒除法  3 (p216)", ""};

// The box has x on two arms. The target clears one, and through a strong link the other.
//
//   x x x | *
//   x - - | .
//   x - - | .
//   ------+
//   x ===== x
bool tryArm(const Board& board, Digit digit, House box, House linkedArm, House targetArm,
            Recorder& found) {
  const Orientation along = Orientation::along(linkedArm);
  for (Cell start : board.places(digit, linkedArm) - box.cells()) {
    const std::optional<Cell> end = board.conjugate(digit, along.crossLine(start), start);
    if (!end) continue;
    const Cell target = crossing(along.line(*end), targetArm);
    const CellSet pattern = board.places(digit, box) | start | *end;
    if (box.contains(target) || !found.strike(digit, target, pattern)) continue;
    found.highlight(pattern, digit);
    return found.commit(kEmptyRectangleNames);
  }
  return false;
}

bool tryEmptyRectangle(const Board& board, Digit digit, House line, Recorder& found) {
  for (House box : boxesOn(line)) {
    const CellSet places = board.places(digit, box);
    const CellSet offLine = places - line.cells();
    if (places.size() != 5 || offLine.size() != 2) continue;
    const std::optional<House> crossLine =
        sharedHouse(Orientation::along(line).crossKind(), offLine);
    if (crossLine && (tryArm(board, digit, box, *crossLine, line, found) ||
                      tryArm(board, digit, box, line, *crossLine, found))) {
      return true;
    }
  }
  return false;
}

// A line and a cross line overlap in a place of one box. Any place of that box off both would send
// the digit to the line's tip and to the cross line's foot.
//
//   x x . | tip
//   x * * |
//   ------+
//   foot
struct Overlap {
  Digit digit;
  Orientation along;
  Cell tip;
  CellSet feet;
  CellSet targets;
  CellList cells;  // The line's places in the box, the tip, then the rest of the cross line.
};

// The tip and the foot take every place of another line.
//
//   foot . . |
//   .    x x | x      Under the tip; one place in the foot's box will do.
bool tryEmptiedLine(const Board& board, const Overlap& overlap, Recorder& found) {
  const Orientation along = overlap.along;
  const Cell foot = overlap.feet.first();
  const CellSet footBox = boxCells(foot);
  const CellSet besideFoot = footBox - cellsOf({rowOf(foot), columnOf(foot)});
  for (Cell place : board.places(overlap.digit) & besideFoot) {
    const CellSet onLine = board.places(overlap.digit, along.line(place));
    const Cell underTip = crossing(along.line(place), along.crossLine(overlap.tip));
    if (onLine.size() > 3 || onLine - footBox != underTip) continue;
    CellList pattern = overlap.cells;
    pattern.append({place, underTip});
    pattern.append(onLine - place - underTip);
    found.strike(overlap.digit, overlap.targets, pattern);
    found.highlight(setOf(pattern), overlap.digit);
    return found.commit(kEmptiedLineNames);
  }
  return false;
}

// The two feet take x from {xe} and {xeh}, and a strong link from the tip takes h.
//
//   foot .  .   | ||
//   foot xe xeh | h
bool tryEmptiedCell(const Board& board, const Overlap& overlap, Recorder& found) {
  const auto& [digit, along, tip, feet, targets, cells] = overlap;
  if (!sharedBox(feet)) return false;
  const std::optional<Cell> foot = feet.firstWhere(
      [&](Cell cell) { return board.places(overlap.digit).contains(overlap.along.segment(cell)); });
  if (!foot) return false;
  const CellSet beside = along.segment(*foot) - *foot;
  const std::optional<Cell> pair = (beside & board.bivalueCells()).firstIfAny();
  if (!pair) return false;
  const std::optional<Cell> hub = (beside & trivalues(board, board.candidates(*pair))).firstIfAny();
  if (!hub) return false;

  const Digit linked = board.otherDigit(*hub, board.candidates(*pair));
  const Cell underTip = crossing(along.line(*hub), along.crossLine(tip));
  if (board.places(linked, along.crossLine(tip)) != CellSet{tip, underTip}) return false;
  CellList pattern = cells;
  pattern.append({*pair, *hub, underTip});
  found.strike(digit, targets, pattern);
  found.highlightCandidates(setOf(pattern), digit);
  found.highlight({*hub, tip, underTip}, linked);
  return found.commit(kEmptiedCellNames);
}

bool tryOverlaps(const Board& board, Digit digit, House line, Recorder& found) {
  const CellSet places = board.places(digit, line);
  if (places.size() != 3) return false;
  const Orientation along = Orientation::along(line);
  const CellSet box = boxOf(places.nth(1)).cells();
  const CellSet nodes = places & box;
  if (nodes.size() != 2) return false;
  const Cell tip = (places - box).first();

  for (Cell node : nodes) {
    const CellSet onCrossLine = board.places(digit, along.crossLine(node)) - node;
    const CellSet stem = onCrossLine & box;
    const CellSet feet = onCrossLine - box;
    const CellSet targets = (board.places(digit) & box) - places - stem;
    if (stem.empty() || targets.empty()) continue;
    Overlap overlap{digit, along, tip, feet, targets, nodes};
    for (CellSet more : {CellSet(tip), stem, feet}) overlap.cells.append(more);
    if (feet.size() == 1 && stem.size() == 1 && tryEmptiedLine(board, overlap, found)) return true;
    if (feet.size() == 2 && tryEmptiedCell(board, overlap, found)) return true;
  }
  return false;
}

// A target y would make the start x and its neighbour h, and the strong link would then take the
// hub's last candidate.
//
//   xy (start) * * | xyh (hub) * *
//   . xh .         | .
//   ---------------+
//     h ============ h
bool tryTwoDigits(const Board& board, Cell start, Orientation along, Recorder& found) {
  const DigitSet pair = board.candidates(start);
  const CellSet line = along.lineCells(start);
  const CellSet box = boxCells(start);
  const std::optional<Cell> hub = ((line - box) & trivalues(board, pair)).firstIfAny();
  if (!hub) return false;
  const Digit linked = board.otherDigit(*hub, pair);

  for (const auto& [shared, struck] : bothOrders(pair)) {
    const std::optional<Cell> neighbour = (box & bivalues(board, {shared, linked})).firstIfAny();
    if (!neighbour) continue;
    for (Cell nearEnd : board.places(linked, along.crossLine(*neighbour)) - box) {
      const Cell farEnd = crossing(along.line(nearEnd), along.crossLine(*hub));
      if (board.conjugate(linked, along.line(nearEnd), nearEnd) != farEnd) continue;
      const CellList pattern{start, *hub, *neighbour, nearEnd, farEnd};
      if (!found.strike(struck, line - setOf(pattern), pattern)) continue;
      found.highlightCandidates(setOf(pattern), linked);
      found.highlight({start, *hub}, struck);
      return found.commit(kTwoDigitNames);
    }
  }
  return false;
}

}  // namespace

void findEmptyRectangleOrOverlap(const Board& board, Recorder& found) {
  for (Orientation along : kOrientations) {
    for (Digit digit : kDigits) {
      for (House line : along.lines()) {
        if (board.places(digit, line).size() < 3) continue;
        if (tryEmptyRectangle(board, digit, line, found)) return;
        if (tryOverlaps(board, digit, line, found)) return;
      }
    }
  }
  for (Cell start : board.bivalueCells()) {
    for (Orientation along : kOrientations) {
      if (tryTwoDigits(board, start, along, found)) return;
    }
  }
}

}  // namespace qelvani::elementary
