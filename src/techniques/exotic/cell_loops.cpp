// Loops of eight and nine cells. Both start from a bivalue cell and a trivalue cell on its line,
// and come back to the second of them round a rectangle. In the sketches, letters are digits.

#include "techniques/exotic/cell_finder.h"
#include "techniques/exotic/exotic.h"
#include "techniques/exotic/locked_set.h"

namespace qelvani::exotic {
namespace {

//   pq | pqr | ...
struct Opening {
  Orientation way;
  Cell start;
  Cell pivot;
  DigitSet pair;
  Digit third;

  House line() const { return way.line(start); }
  CellSet lastSegment() const { return beyond(line(), {start, pivot}); }
  Cell acrossFromPivot(Cell cell) const { return crossing(way.line(cell), way.crossLine(pivot)); }
};

template <typename Complete>
void forEachOpening(const Board& board, Recorder& found, Complete complete) {
  found.limitParts(kMostParts);
  Turns starts;
  while (const auto start = starts.next(board.bivalueCells())) {
    const DigitSet pair = board.candidates(*start);
    for (Orientation way : kOrientations) {
      const CellSet rest = beyond(way.line(*start), *start);
      Turns pivots;
      while (const auto pivot = pivots.next(cellsShaped(board, rest, {3, pair}))) {
        complete(board, {way, *start, *pivot, pair, board.otherDigit(*pivot, pair)}, found);
        if (found.full()) return;
      }
    }
  }
}

// A locked set: pq on the first line, r and rsu on the two cross lines, wy on the last line.
//
//   pq | pqr    | pqrs   <- turn
//      |        | rsu    <- side
//      |        | ux        x is r or s
//      | rwy wy | uxw    <- far corner
void closeEightCellLoop(const Board& board, const Opening& opening, Cell turn, Cell side,
                        Recorder& found) {
  const Orientation way = opening.way;
  const House crossLine = way.crossLine(turn);
  const DigitSet carried = board.candidates(turn) - opening.pair;
  const Digit sideDigit = board.otherDigit(side, carried);
  const auto link = firstShaped(board, way.transposed().segment(side), {2, sideDigit, carried});
  if (!link) return;
  const DigitSet linkDigits = board.candidates(*link);
  const auto farCorner = firstShaped(board, beyond(crossLine, {turn, side}), {3, linkDigits});
  if (!farCorner) return;

  const Digit farDigit = board.otherDigit(*farCorner, linkDigits);
  const Cell nearCorner = opening.acrossFromPivot(*farCorner);
  if (farDigit == opening.third) return;
  if (!firstShaped(board, nearCorner, {3, {opening.third, farDigit}})) return;
  const DigitSet lastPair = board.candidates(nearCorner) - opening.third;
  const auto end = firstWithOnly(board, way.segment(nearCorner), 2, lastPair);
  if (!end) return;

  const CellList cells = {opening.start, opening.pivot, turn,       side,
                          *link,         *farCorner,    nearCorner, *end};
  const Sectors cleared = {
      {opening.line(), opening.pair}, {way.crossLine(opening.pivot), opening.third},
      {crossLine, sideDigit},         {crossLine, linkDigits},
      {way.line(*end), farDigit},     {way.line(*end), lastPair}};
  if (!clearSectors(cleared, cells, found)) return;
  found.highlight(setOf(cells), sideDigit);
  found.highlight(setOf(cells), linkDigits);
  found.commit();
}

void completeEightCellLoops(const Board& board, const Opening& opening, Recorder& found) {
  const Shape turnShape{4, opening.pair | opening.third};
  Turns turns;
  while (const auto turn = turns.next(cellsShaped(board, opening.lastSegment(), turnShape))) {
    const CellSet rest = beyond(opening.way.crossLine(*turn), *turn);
    const Shape sideShape{3, board.candidates(*turn) - opening.pair};
    Turns sides;
    while (const auto side =
               sides.next(cellsShaped(board, rest - board.cellsWithAny(opening.pair), sideShape))) {
      closeEightCellLoop(board, opening, *turn, *side, found);
      if (found.full()) return;
    }
  }
}

// If the two ends and the far corner all lack u, the loop forces it into the turn. So u is struck
// from the cells (*) that see all four.
//
//   pq | pqr ps | psu          <- turn
//      | rvw    | uv           <- far corner
//      | pvw    |  *  uv puv   <- ends
void closeNineCellLoop(const Board& board, const Opening& opening, Cell link, Cell turn,
                       Cell farCorner, Recorder& found) {
  const Orientation way = opening.way;
  const DigitSet carried = board.candidates(link) & opening.pair;
  const Digit victim = board.otherDigit(turn, board.candidates(link));
  const Digit farDigit = board.otherDigit(farCorner, victim);
  const Cell nearCorner = opening.acrossFromPivot(farCorner);
  if (farDigit == opening.third) return;
  if (!firstShaped(board, nearCorner, {3, {opening.third, farDigit}})) return;
  const auto bend =
      firstWithOnly(board, beyond(way.crossLine(nearCorner), {opening.pivot, nearCorner}), 3,
                    carried | (board.candidates(nearCorner) - opening.third));
  if (!bend) return;

  const Cell meeting = crossing(way.line(*bend), way.crossLine(turn));
  const CellSet ends = way.segment(meeting) - meeting;
  const DigitSet endDigits = carried | victim | farDigit;
  const auto narrowEnd = firstWithOnly(board, ends, 2, {victim, farDigit});
  const auto wideEnd = firstWithOnly(board, ends, 3, endDigits);
  if (!narrowEnd || !wideEnd) return;

  const CellList cells = {opening.start, opening.pivot, link,       turn,    farCorner,
                          nearCorner,    *bend,         *narrowEnd, *wideEnd};
  if (!found.strike(victim, way.transposed().segment(meeting), cells)) return;
  found.highlight(setOf(cells), carried);
  found.highlight(setOf(cells), endDigits);
  found.commit();
}

void completeNineCellLoops(const Board& board, const Opening& opening, Recorder& found) {
  const auto link = firstShaped(board, opening.way.segment(opening.pivot), {2, {}, opening.pair});
  if (!link) return;
  const auto turn = firstShaped(board, opening.lastSegment(), {3, board.candidates(*link)});
  if (!turn) return;
  const CellSet rest = beyond(opening.way.crossLine(*turn), *turn);
  const Shape cornerShape{2, board.otherDigit(*turn, board.candidates(*link))};
  Turns corners;
  while (const auto farCorner = corners.next(cellsShaped(board, rest, cornerShape))) {
    closeNineCellLoop(board, opening, *link, *turn, *farCorner, found);
    if (found.full()) return;
  }
}

}  // namespace

void findEightCellLoops(const Board& board, Recorder& found) {
  forEachOpening(board, found, completeEightCellLoops);
}

void findNineCellLoops(const Board& board, Recorder& found) {
  forEachOpening(board, found, completeNineCellLoops);
}

}  // namespace qelvani::exotic
