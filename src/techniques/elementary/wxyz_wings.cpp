// WXYZ- and VWXYZ-Wings. A hub of three to five candidates is surrounded by bivalue cells. If a
// target were z, they would between them take every candidate of the hub.
//
// Each shape starts from a pivot {zw} and a partner on its line, and ends in two wings in the hub's
// box. The targets are marked *.

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

struct Start {
  Orientation along;
  Cell pivot;
  Cell partner;
  Digit struck;     // z
  Digit spare;      // w
  DigitSet extras;  // The partner's digits other than those.
};

struct Pattern {
  CellList cells;
  CellSet targets;
  CellSet plain{};  // Cells of the pattern that are shown without z.
};

// The first of `cells` that is left with `digit` once z is gone. For z itself any wing will do.
std::optional<Cell> wingIn(const Board& board, CellSet cells, Digit struck, Digit digit) {
  return (bivalues(board, {struck, digit}) & cells).firstIfAny();
}

std::optional<Pattern> ifItStrikes(const Board& board, Digit struck, Pattern pattern) {
  pattern.targets -= setOf(pattern.cells);
  return board.places(struck).intersects(pattern.targets) ? std::optional(pattern) : std::nullopt;
}

//   zw . . | zwab *  *
//   .  . . | za   zb .
CellSet straightFourPartners(const Board& board, Orientation along, Cell pivot) {
  return along.lineBeyondBox(pivot) & board.cellsWithCount(4) &
         board.cellsWithAll(board.candidates(pivot));
}

std::optional<Pattern> straightFour(const Board& board, const Start& start) {
  const auto& [along, pivot, hub, struck, spare, extras] = start;
  const std::optional<Cell> low = wingIn(board, along.boxOffLine(hub), struck, extras.first());
  const std::optional<Cell> high = wingIn(board, boxCells(hub), struck, extras.last());
  if (!low || !high) return std::nullopt;
  return ifItStrikes(board, struck, {{pivot, hub, *low, *high}, along.segment(hub)});
}

//   zw . . | wab .  .
//   *  * * | za  zb .
CellSet bentFourPartners(const Board& board, Orientation along, Cell pivot) {
  const DigitSet pair = board.candidates(pivot);
  return along.lineBeyondBox(pivot) & (trivalues(board, pair.first(), pair.last()) |
                                       trivalues(board, pair.last(), pair.first()));
}

std::optional<Pattern> bentFour(const Board& board, const Start& start) {
  const auto& [along, pivot, hub, struck, spare, extras] = start;
  if (board.has(hub, struck)) return std::nullopt;
  const std::optional<Cell> low = wingIn(board, along.boxOffLine(hub), struck, extras.first());
  if (!low) return std::nullopt;
  const std::optional<Cell> high = wingIn(board, along.segment(*low), struck, extras.last());
  if (!high) return std::nullopt;
  const CellSet targets = boxCells(pivot) & along.line(*low).cells();
  return ifItStrikes(board, struck, {{pivot, hub, *low, *high}, targets});
}

// Both five-cell shapes: the pivot and its partner take w and a, and the wings the hub's other two.
std::optional<Pattern> withWings(const Board& board, const Start& start, Cell hub,
                                 DigitSet wingDigits, CellSet plain) {
  const CellSet offLine = start.along.boxOffLine(hub);
  const std::optional<Cell> low = wingIn(board, offLine, start.struck, wingDigits.first());
  const std::optional<Cell> high = wingIn(board, offLine, start.struck, wingDigits.last());
  if (!low || !high) return std::nullopt;
  const CellList cells{start.pivot, start.partner, hub, *low, *high};
  return ifItStrikes(board, start.struck, {cells, start.along.segment(hub), plain});
}

//   zw . . | wa . . | zwacd *  *      The partner may also be {za}.
//   .  . . | .  . . | zc    zd .
CellSet straightFivePartners(const Board& board, Orientation along, Cell pivot) {
  return along.lineBeyondBox(pivot) & bivaluesSharingOne(board, board.candidates(pivot));
}

std::optional<Pattern> straightFive(const Board& board, const Start& start) {
  const DigitSet onLine = start.extras | start.struck | start.spare;
  const CellSet thirdSegment =
      start.along.lineBeyondBox(start.pivot) - boxOf(start.partner).cells();
  const std::optional<Cell> hub =
      (thirdSegment & board.cellsWithCount(5) & board.cellsWithAll(onLine)).firstIfAny();
  if (!hub) return std::nullopt;
  return withWings(board, start, *hub, board.candidates(*hub) - onLine, {});
}

//   zw wa . | wacd *  *      The partner may also be {za}.
//   .  .  . | zc   zd .
CellSet bentFivePartners(const Board& board, Orientation along, Cell pivot) {
  return along.segment(pivot) & bivaluesSharingOne(board, board.candidates(pivot));
}

std::optional<Pattern> bentFive(const Board& board, const Start& start) {
  const DigitSet onLine = start.extras | start.spare;
  for (Cell hub : start.along.lineBeyondBox(start.pivot) & board.cellsWithCount(4) &
                      board.cellsWithAll(onLine)) {
    if (auto pattern = withWings(board, start, hub, board.candidates(hub) - onLine, hub)) {
      return pattern;
    }
  }
  return std::nullopt;
}

struct Shape {
  CellSet (*partners)(const Board&, Orientation, Cell pivot);
  std::optional<Pattern> (*complete)(const Board&, const Start&);
  NamesView names;
};

constexpr std::array<Shape, 4> kShapes = {{
    {straightFourPartners, straightFour, {"普通四分支匹配法(p74)", "英文名： WXYZ-Wing 1"}},
    {bentFourPartners, bentFour, {"折点四分支匹配法(p75)", "英文名： WXYZ-Wing 2"}},
    {straightFivePartners, straightFive, {"普通五分支匹配法(p76-1)", "英文名： VWXYZ-Wing 1"}},
    {bentFivePartners, bentFive, {"折点五分支匹配法(p76-2)", "英文名： VWXYZ-Wing 2"}},
}};

bool tryShape(const Board& board, const Shape& shape, Orientation along, Cell pivot,
              Recorder& found) {
  const DigitSet pair = board.candidates(pivot);
  for (Cell partner : shape.partners(board, along, pivot)) {
    for (const auto& [struck, spare] : bothOrders(pair)) {
      const std::optional<Pattern> pattern = shape.complete(
          board, {along, pivot, partner, struck, spare, board.candidates(partner) - pair});
      if (!pattern) continue;
      found.strike(struck, pattern->targets, pattern->cells);
      found.highlight(setOf(pattern->cells) - pattern->plain, struck);
      return found.commit(shape.names);
    }
  }
  return false;
}

}  // namespace

void findWxyzWing(const Board& board, Recorder& found) {
  for (Cell pivot : board.bivalueCells()) {
    for (Orientation along : kOrientations) {
      for (const Shape& shape : kShapes) {
        if (tryShape(board, shape, along, pivot, found)) return;
      }
    }
  }
}

}  // namespace qelvani::elementary
