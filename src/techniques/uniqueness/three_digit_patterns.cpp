// Deadly patterns of three digits: six cells that pair up on three lines, or on two segments, and
// the borescoper's seven.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

// Four cells with the same three candidates, on two lines and two cross lines in two boxes.
//
//   first   second
//   --------------
//   third   fourth
struct Core {
  Orientation view;
  Cell first, second, third, fourth;
  DigitSet triple;

  // The cells of the core's third box that line up with one of its cells.
  CellSet beyond(Cell cell) const { return view.crossBeyondBox(cell) - boxCells(third); }
};

std::optional<Cell> laterTwinInSegment(const Board& board, Orientation view, Cell cell) {
  return (twinsOf(board, cell) & view.segment(cell)).after(cell).firstIfAny();
}

std::optional<Core> coreFrom(const Board& board, Orientation view, Cell first) {
  const auto second = laterTwinInSegment(board, view, first);
  if (!second) return std::nullopt;
  const CellSet twins = twinsOf(board, first);
  const auto third = (twins & view.crossBeyondBox(first)).firstIfAny();
  if (!third || !twins.contains(view.corner(*third, *second))) return std::nullopt;
  return Core{view, first, *second, *third, view.corner(*third, *second), board.candidates(first)};
}

//   abc abc | abc abc | ab ab+     The last cell cannot be a or b.
bool strikeBesideBivalue(const Board& board, const Core& core, std::optional<Cell> bivalue,
                         NamesView names, Recorder& found) {
  if (!bivalue) return false;
  const bool belowFirst = core.view.crossCells(core.first).contains(*bivalue);
  const Cell target = core.view.corner(*bivalue, belowFirst ? core.second : core.first);
  const DigitSet pair = board.candidates(*bivalue);
  if (!board.hasAll(target, pair) || board.candidateCount(target) < 3) return false;
  found.strike(pair, target, {core.first, core.second, core.third, core.fourth, *bivalue, target});
  return found.commit(names);
}

bool tryFirstBivalue(const Board& board, const Core& core, Recorder& found) {
  const CellSet bivalue = board.bivalueCells() & board.cellsWithin(core.triple);
  return strikeBesideBivalue(
      board, core, firstOf({bivalue & core.beyond(core.first), bivalue & core.beyond(core.second)}),
      {"  6格拓展矩形(p113)", "英文名：XR Size 6 Type 1"}, found);
}

bool tryLowestBivalue(const Board& board, const Core& core, Recorder& found) {
  for (Cell side : {core.first, core.second}) {
    const auto lacking = [&](int nth) {
      return board.cellsWithExactly(core.triple - core.triple.nth(nth)) & core.beyond(side);
    };
    if (const auto bivalue = firstOf({lacking(2), lacking(1), lacking(0)})) {
      return strikeBesideBivalue(board, core, bivalue,
                                 {"6格拓展矩形-标准型(p113)", "XR Size 6 Type 1"}, found);
    }
  }
  return false;
}

//   abc abc |  .        However the seven cells were filled with a, b and c,
//   --------+-----      they could be filled another way too.
//   abc abc | abc+
//   abc  .  | abc
bool tryBorescoper(const Board& board, const Core& core, Recorder& found) {
  const Orientation view = core.view;
  const CellSet twins = board.cellsWithExactly(core.triple);
  const auto fifth = firstOf({twins & (view.crossSegment(core.third) - core.third),
                              twins & (view.crossSegment(core.fourth) - core.fourth)});
  if (!fifth) return false;
  const auto sixth = (twins & view.lineBeyondBox(*fifth)).firstIfAny();
  if (!sixth) return false;
  const Cell target = view.corner(core.third, *sixth);
  if (!board.hasAll(target, core.triple) || twins.contains(target)) return false;
  found.strike(core.triple, target,
               {core.first, core.second, core.third, core.fourth, *fifth, *sixth, target});
  return found.commit({"三数探长致命结构-标准(p346-1)", "3-Digit Borescoper's DP Type 1"});
}

// The two extras of a roof segment over `abc abc ab`, if it has the shape that is looked for: one
// of its first two cells is just abc, and the last shares its extras or adds a second one.
std::optional<DigitSet> twoExtras(DigitSet first, DigitSet second, DigitSet last, DigitSet triple,
                                  DigitSet pair) {
  if ((first != triple && second != triple) || !(first & second).contains(triple) ||
      !last.contains(pair)) {
    return std::nullopt;
  }
  const DigitSet ofFirstTwo = (first | second) - triple;
  const DigitSet ofLast = last - pair;
  const DigitSet extras = ofFirstTwo | ofLast;
  const bool fits = ofFirstTwo.size() == 1 || (ofFirstTwo.size() == 2 && ofLast.size() == 1);
  return fits && extras.size() == 2 ? std::optional(extras) : std::nullopt;
}

//   abc  abc ab  |        The roof segment takes x or y, and so
//   -------------+---     makes a naked pair with the cell xy.
//   abcx abc aby | xy
//
// Tells whether the pattern is there, even if it strikes nothing.
bool tryNakedPair(const Board& board, Orientation view, Cell first, Recorder& found) {
  const auto second = laterTwinInSegment(board, view, first);
  if (!second) return false;
  const DigitSet triple = board.candidates(first);
  const auto last =
      (board.bivalueCells() & board.cellsWithin(triple) & view.segment(first)).firstIfAny();
  if (!last) return false;

  for (Cell roof : board.cellsWithAll(triple) & view.crossBeyondBox(first)) {
    const Cell secondRoof = view.corner(roof, *second);
    const Cell lastRoof = view.corner(roof, *last);
    const auto extras = twoExtras(board.candidates(roof), board.candidates(secondRoof),
                                  board.candidates(lastRoof), triple, board.candidates(*last));
    if (!extras) continue;
    const auto partner = (board.cellsWithExactly(*extras) & view.lineBeyondBox(roof)).firstIfAny();
    if (!partner) continue;
    found.strike(*extras, view.lineBeyondBox(roof) - *partner,
                 {first, *second, *last, roof, secondRoof, lastRoof, *partner});
    found.highlightCandidates(view.segment(roof) | *partner, *extras);
    found.commit({"  6格拓展矩形(p116)", "英文名：XR Size 6 Type 6"});
    return true;
  }
  return false;
}

//   ab  ac  bc      The roof segment takes x,
//   -----------     so the rest of its line and box do not.
//   abx acx bcx
//
// Tells whether the pattern is there, even if it strikes nothing.
bool tryBlock(const Board& board, Orientation view, CellSet floor, Recorder& found) {
  if (!floor.within(board.bivalueCells())) return false;
  const std::array pairs = {board.candidates(floor.nth(0)), board.candidates(floor.nth(1)),
                            board.candidates(floor.nth(2))};
  if ((pairs[0] ^ pairs[1]) != pairs[2]) return false;

  for (Cell roof : board.cellsWithAll(pairs[0]) & view.crossBeyondBox(floor.first())) {
    const CellSet roofs = view.segment(roof);
    const DigitSet second = board.candidates(roofs.nth(1));
    const DigitSet last = board.candidates(roofs.nth(2));
    const DigitSet ofFirst = board.candidates(roof) - pairs[0];
    const DigitSet extra = ofFirst | (second - pairs[1]);
    if (extra.size() != 1 || !second.contains(pairs[1])) continue;
    const bool inBoth = ofFirst == second - pairs[1];
    if (!last.contains(inBoth ? pairs[2] : pairs[2] | extra)) continue;
    if (!last.within(pairs[0] | pairs[1] | extra)) continue;

    CellList cause = floor;
    cause.append(roofs);
    found.strike(extra, commonPeers(roofs), cause);
    found.highlightCandidates(roofs, extra);
    found.commit({"  6格拓展矩形(p115-2)", "英文名：XR Size 6 Type 5"});
    return true;
  }
  return false;
}

}  // namespace

void findThreeDigitRectangle(const Board& board, Recorder& found) {
  for (Orientation view : kOrientations) {
    for (Cell first : board.trivalueCells()) {
      const std::optional<Core> core = coreFrom(board, view, first);
      if (core && tryFirstBivalue(board, *core, found)) return;
      if (tryNakedPair(board, view, first, found)) return;
    }
  }
  for (Orientation view : kOrientations) {
    for (House line : view.lines()) {
      for (CellSet segment : segmentsOf(line)) {
        if (tryBlock(board, view, segment, found)) return;
      }
    }
  }
}

void findBorescoperPattern(const Board& board, Recorder& found) {
  for (const auto tryCore : {tryLowestBivalue, tryBorescoper}) {
    for (Cell first : board.trivalueCells()) {
      for (Orientation view : {Orientation::columns(), Orientation::rows()}) {
        const std::optional<Core> core = coreFrom(board, view, first);
        if (core && tryCore(board, *core, found)) return;
      }
    }
  }
}

}  // namespace qelvani::uniqueness
