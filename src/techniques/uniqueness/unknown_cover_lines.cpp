// Unknown cover, starting from a line with three empty cells. Give a bivalue cell xy the unknown
// value "one of the two", and follow that unknown through nearly full houses. Where both unknowns
// are shut out of a cell xyz, that cell is z, whichever way round they turn out to be.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

// The board as seen along one kind of line, by its empty cells.
class Gaps {
 public:
  Gaps(const Board& board, Orientation view) : empty_(board.emptyCells()), view_(view) {}

  CellSet onLine(Cell cell) const { return empty_ & view_.lineCells(cell); }
  CellSet onCross(Cell cell) const { return empty_ & view_.crossCells(cell); }
  CellSet inBox(Cell cell) const { return empty_ & boxCells(cell); }

 private:
  CellSet empty_;
  Orientation view_;
};

// From a cross line of three trivalue cells, one of them in the box of `end`, goes through the box
// at its far end and out along a line. Gives the cells passed; the last is the one on that line.
std::optional<CellList> followCrossLine(const Board& board, Orientation view, Cell from, Cell end) {
  const Gaps gaps(board, view);
  const CellSet cross = gaps.onCross(from);
  if (cross.size() != 3 || !cross.within(board.trivalueCells()) || aloneInBox(cross) != cross) {
    return std::nullopt;
  }
  const CellSet farEnds = CellSet{cross.first(), cross.last()} - boxCells(end);
  const auto turn =
      ((board.trivalueCells() & boxCells(end)) - gaps.onCross(end) - cross).firstIfAny();
  if (farEnds.size() != 1 || !turn) return std::nullopt;
  const Cell far = farEnds.first();
  const auto back = (gaps.inBox(far) & gaps.onCross(*turn)).firstIfAny();
  const CellSet exits = gaps.onLine(far) - boxCells(far);
  if (!back || exits.size() != 1 ||
      !gaps.inBox(far).within(gaps.onCross(*turn) | cross | gaps.onLine(far))) {
    return std::nullopt;
  }
  CellList cells = cross;
  cells.append({*turn, *back, exits.first()});
  return cells;
}

// Where each digit may stand among the cells of a pattern. It knows nothing of the other cells.
using PatternPlaces = ArrayBy<Digit, CellSet>;

// Whether the cells can each take a digit, with no two that see each other alike.
bool canFill(const PatternPlaces& places, CellSet cells) {
  if (cells.empty()) return true;
  const Cell cell = cells.first();
  return std::ranges::any_of(kDigits, [&](Digit digit) {
    if (!places[digit].contains(cell)) return false;
    PatternPlaces remaining = places;
    remaining[digit] -= peers(cell);
    return canFill(remaining, cells - cell);
  });
}

// Whether the pattern's own cells, however the unknowns fall, leave the target just this digit.
bool patternForces(const Board& board, CellSet pattern, Cell target, Digit forced) {
  PatternPlaces places;
  for (Digit digit : kDigits) places[digit] = board.places(digit) & pattern;
  places[forced] -= target;
  return !canFill(places, pattern);
}

// The line's three cells lie in three boxes. The unknowns are led round to a line of four cells,
// and leave one of these only the auxiliary digit. The shape only shows where to look: it does not
// ensure that x, y and z all reach that cell. What proves the strike is the split into cases, every
// way of filling the pattern's cells from their candidates, none of which leaves the target another
// digit. Like a fish proved from its base sets alone, it reads no cell beyond the pattern, so the
// proof is the pattern's own.
bool tryAuxiliaryDigit(const Board& board, Orientation view, CellSet start, Recorder& found) {
  const Gaps gaps(board, view);
  const Cell middle = start.nth(1);
  const CellSet wideEnd = (start - middle) & board.trivalueCells();
  const CellSet cross = gaps.onCross(middle);
  if (board.candidateCount(middle) != 3 || wideEnd.size() != 1 ||
      !start.intersects(board.bivalueCells()) || cross.size() != 3 || cross.nth(1) != middle) {
    return false;
  }
  const CellSet lone = cross - boxCells(middle);
  const DigitSet pair = board.candidatesIn(cross - lone - middle);
  if (lone.size() != 1 || pair.size() != 2) return false;
  if (std::ranges::none_of(bothOrders(start - middle), [&](std::pair<Cell, Cell> ends) {
        return gaps.inBox(ends.first).size() == 3 && board.hasAll(ends.second, pair);
      })) {
    return false;
  }
  const CellSet line = gaps.onLine(lone.first());
  const CellSet lineEnds = aloneInBox(line);
  if (line.size() != 4 || lineEnds != CellSet{line.first(), line.last()} ||
      lineEnds.contains(lone)) {
    return false;
  }

  const Digit z = (board.candidates(middle) - pair).last();
  for (Cell from : lineEnds) {
    const std::optional<CellList> path = followCrossLine(board, view, from, wideEnd.first());
    if (!path) continue;
    const Cell target = view.corner(from, path->back());
    const DigitSet auxiliary = board.candidates(target) - pair - z;
    if (auxiliary.empty()) continue;
    CellList cause = start;
    cause.append(cross);
    cause.append(line);
    cause.append(*path);
    if (!patternForces(board, setOf(cause), target, auxiliary.last())) continue;
    found.keepOnly(auxiliary.last(), target, cause);
    found.highlight(setOf(cause), z);
    return found.commit({"袋鼠辅助数(p315)"});
  }
  return false;
}

//   xy | xyz xyz .      The line, and the third empty cell of the box that two of its cells share.
//      |  .   .  xy
struct Opening {
  CellSet line;
  Cell lone;
  Cell middle;  // The line's second cell.
  Cell other;
  Cell offLine;
  DigitSet pair;
  Digit z;

  CellList cause(std::initializer_list<CellSet> further) const {
    CellList cells = line;
    cells.push_back(offLine);
    for (CellSet group : further) cells.append(group);
    return cells;
  }
};

std::optional<Opening> openingOf(const Board& board, Orientation view, CellSet line, Cell lone) {
  const Gaps gaps(board, view);
  const Cell middle = line.nth(1);
  const Cell other = (line - lone - middle).first();
  const DigitSet pair = board.candidates(lone);
  if (pair.size() != 2 || !(line - lone).within(board.trivalueCells()) ||
      gaps.inBox(middle).size() != 3) {
    return std::nullopt;
  }
  const CellSet rest = gaps.inBox(middle) - gaps.onCross(middle) - gaps.onCross(other);
  if (board.candidatesIn(rest) != pair) return std::nullopt;
  return Opening{
      line, lone, middle, other, rest.first(), pair, (board.candidates(middle) - pair).last()};
}

// The unknown goes along the off-line cell's cross line into a second box, and comes back to the
// lone cell's cross line through a box of four.
bool tryOneCell(const Board& board, Orientation view, const Opening& opening, Recorder& found) {
  const Gaps gaps(board, view);
  const CellSet cross = gaps.onCross(opening.offLine);
  if (cross.size() != 2) return false;
  const Cell entry = otherThan(opening.offLine, cross);
  const CellSet fitting = gaps.inBox(entry) & board.trivalueCells() & board.places(opening.z);
  const auto beside = ((fitting & gaps.onLine(entry)) - entry).firstIfAny();
  if (gaps.inBox(entry).size() != 3 || !beside) return false;
  const auto target = (fitting - gaps.onLine(entry) - gaps.onCross(*beside) - cross).firstIfAny();
  if (!target || gaps.onCross(*beside).size() != 3 || gaps.onCross(*target).size() != 3) {
    return false;
  }
  const CellSet onward = gaps.onLine(*target) - *target;
  if (onward.size() != 3 || !sharedBox(onward)) return false;
  const CellSet lastBox = gaps.inBox(onward.first());
  const CellSet loneCross = gaps.onCross(opening.lone);
  if (lastBox.size() != 4 || loneCross.size() != 4 || (loneCross & lastBox).size() != 2) {
    return false;
  }

  found.keepOnly(opening.z, *target, opening.cause({entry, *beside, *target, lastBox}));
  found.highlightCandidates(gaps.inBox(opening.middle) | gaps.inBox(entry) | lastBox, opening.z);
  return found.commit({"袋鼠数组类(p317)"});
}

// The unknown goes round through the lone cell's box and two more, and settles z in all three boxes
// of the cross chute.
bool tryThreeCells(const Board& board, Orientation view, const Opening& opening, Recorder& found) {
  const Gaps gaps(board, view);
  const CellSet withZ = board.trivalueCells() & board.places(opening.z);
  const CellSet bivalue = board.cellsWithExactly(opening.pair);
  const CellSet besideLone = gaps.inBox(opening.lone) - gaps.onCross(opening.lone);
  if (gaps.inBox(opening.lone).size() != 3 || besideLone.size() != 2 || !besideLone.within(withZ)) {
    return false;
  }
  const CellSet turns = gaps.onCross(besideLone.first()) - besideLone;
  if (turns.size() != 1 || !turns.within(bivalue - boxCells(opening.lone)) ||
      !sharedHouse(view.crossKind(), besideLone)) {
    return false;
  }
  const Cell turn = turns.first();
  const CellSet besideTurn = gaps.inBox(turn) - turn;
  if (besideTurn.size() != 2 || !sharedHouse(view.lineKind(), besideTurn) ||
      besideTurn.intersects(gaps.onLine(turn)) || !placementIn(board, opening.z, boxCells(turn))) {
    return false;
  }

  const Cell second = view.corner(besideTurn.first(), opening.offLine);
  const Cell level = view.corner(turn, opening.middle);
  const auto last = (bivalue & gaps.inBox(second) & gaps.onCross(opening.other)).firstIfAny();
  const auto third = (gaps.onCross(opening.other) - opening.other - boxCells(second)).firstIfAny();
  const CellSet crossings{opening.offLine, opening.middle, opening.other};
  if (!withZ.contains(second) || board.candidateCount(level) != 3 || !last || !third ||
      !board.has(*third, opening.z) || gaps.inBox(second).size() != 3 ||
      crossings.firstWhere([&](Cell cell) { return gaps.onCross(cell).size() != 3; })) {
    return false;
  }

  found.keepOnly(opening.z, {second, opening.middle, *third},
                 opening.cause({besideLone, turn, besideTurn, second, level, *last}));
  for (Cell cell : crossings | turn) found.highlightCandidates(gaps.onCross(cell), opening.z);
  return found.commit({"袋鼠数组类(p318)"});
}

}  // namespace

void findUnknownCoverFromLine(const Board& board, Recorder& found) {
  for (House line : kLines) {
    const CellSet cells = board.emptyCells(line);
    if (cells.size() != 3) continue;
    const Orientation view = Orientation::along(line);
    const CellSet alone = aloneInBox(cells);
    if (alone == cells && tryAuxiliaryDigit(board, view, cells, found)) return;
    if (alone.size() != 1) continue;
    const std::optional<Opening> opening = openingOf(board, view, cells, alone.first());
    if (opening &&
        (tryOneCell(board, view, *opening, found) || tryThreeCells(board, view, *opening, found))) {
      return;
    }
  }
}

}  // namespace qelvani::uniqueness
