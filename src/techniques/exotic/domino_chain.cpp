// Domino chains: locked sets in which each Sue de Coq segment hands two digits on to the next. They
// start at a bivalue cell, run along its line and turn into a cross line.
//
//   four segments:  line -> box -> cross line -> box
//   six segments:   line -> two boxes -> a cross line out of each -> two tails
//
// In the sketches below, letters are digits and each group of letters is a cell.

#include "techniques/exotic/cell_finder.h"
#include "techniques/exotic/exotic.h"
#include "techniques/exotic/locked_set.h"

namespace qelvani::exotic {
namespace {

constexpr NamesView kFourSegmentNames = {"四段SDC摒除法 (p502-1)", "Domino Chain SDC Type 4"};
constexpr NamesView kSixSegmentNames = {"六段SDC摒除法 (p502-2)", "Domino Chain SDC Type 6"};

struct Chain {
  CellList cells;
  Sectors cleared;
  Sectors shown;  // Digits to highlight in the chain's cells of a box.
  NamesView names;
};

// Where the chain leaves its line: the cross line through the third cell of a segment.
struct Branch {
  Cell root;  // That third cell.
  House crossLine;

  CellSet stem() const { return crossLine.cells() & boxCells(root); }
};

Branch branchBeside(Orientation way, Cell first, Cell second) {
  const Cell root = (way.segment(first) - first - second).first();
  return {root, way.crossLine(root)};
}

// The last box of a four-segment chain, for the pair vw that the cross line hands on.
//
//   on the cross line:  vwxyz  vx        off it:  xyzm  xm  ym
bool endInBox(const Board& board, Branch branch, DigitSet pair, Chain& chain) {
  const auto entry = firstShaped(board, beyond(branch.crossLine, branch.root), {5, pair});
  if (!entry) return false;
  const House box = boxOf(*entry);
  const CellSet offLine = box.cells() - branch.crossLine.cells();
  const DigitSet triple = board.candidates(*entry) - pair;

  const auto link = ((box.cells() - offLine) & board.bivalueCells() & board.cellsWithAny(pair) &
                     board.cellsWithAny(triple))
                        .firstIfAny();
  const auto wide = firstShaped(board, offLine, {4, triple});
  if (!link || !wide) return false;
  const Digit linked = board.otherDigit(*link, pair);
  const Digit fourth = board.otherDigit(*wide, triple);
  const auto firstEnd = firstWithOnly(board, offLine, 2, {linked, fourth});
  const auto secondEnd = firstShaped(board, offLine, {2, fourth, triple - linked});
  if (!firstEnd || !secondEnd) return false;

  chain.cells.append({*entry, *link, *wide, *firstEnd, *secondEnd});
  chain.cleared.append({{branch.crossLine, pair}, {box, triple}, {box, fourth}});
  chain.shown.push_back({box, triple | fourth});
  return true;
}

//   line:  pq | pqr | prs rsu        cross line, in the same box:  suvw  svw
std::optional<Chain> fourSegments(const Board& board, Orientation way, Cell start) {
  const House line = way.line(start);
  const DigitSet pair = board.candidates(start);
  const auto second = firstShaped(board, beyond(line, start), {3, pair});
  if (!second) return {};
  const Digit third = board.otherDigit(*second, pair);

  const CellSet lastSegment = beyond(line, {start, *second});
  const auto entry = firstShaped(board, lastSegment, {3, third, pair});
  if (!entry) return {};
  const auto turn = firstShaped(board, lastSegment - board.cellsWithAny(pair),
                                {3, board.candidates(*entry) - pair});
  if (!turn) return {};
  const DigitSet boxDigits = board.candidates(*turn) - third;

  const Branch branch = branchBeside(way, *entry, *turn);
  const auto wide = firstShaped(board, branch.stem(), {4, boxDigits});
  if (!wide) return {};
  const DigitSet handedOn = board.candidates(*wide) - boxDigits;
  const auto narrow = firstShaped(board, branch.stem(), {3, handedOn, boxDigits});
  if (!narrow) return {};

  const Sector box{boxOf(*turn), boxDigits};
  Chain chain{{start, *second, *entry, *turn, *wide, *narrow},
              {{line, pair}, {line, third}, box},
              {box},
              kFourSegmentNames};
  return endInBox(board, branch, handedOn, chain) ? std::optional(chain) : std::nullopt;
}

// A tail has one cell more than it has slots of its own, so it uses up one digit of the pair mn.
//
//   short:  mngh  mgh   gm          long:  mngh  mghz  ghz      on the cross line
//                                                      zgv  gv  on the third cell's line
struct Tail {
  CellList cells;
  Sector box;
  Sectors cleared;
  Sectors outer;  // Where the outer digit v goes, for a long tail.
};

std::optional<Tail> shortTail(const Board& board, House crossLine, Cell head, DigitSet pair) {
  const House box = boxOf(head);
  const CellSet segment = crossLine.cells() & box.cells();
  const DigitSet own = board.candidates(head) - pair;
  const auto body = firstShaped(board, segment, {3, own, pair});
  if (!body) return {};
  const auto tip = firstShaped(board, segment, {2, board.candidates(*body) & pair, own});
  if (!tip) return {};
  return Tail{{head, *body, *tip}, {box, own}, {{box, own}, {crossLine, own}}};
}

std::optional<Tail> longTail(const Board& board, House crossLine, Cell head, DigitSet pair) {
  const House box = boxOf(head);
  const CellSet segment = crossLine.cells() & box.cells();
  const DigitSet own = board.candidates(head) - pair;
  const auto body = firstShaped(board, segment, {4, own, pair});
  if (!body) return {};
  const Digit added = board.otherDigit(*body, own | pair);
  const auto bend = firstWithOnly(board, segment, 3, own | added);
  if (!bend) return {};

  const Orientation way = Orientation::along(crossLine).transposed();
  const CellSet aside = way.segment(*bend) - *bend;
  const auto outer = cellsShaped(board, aside & board.cellsWithAny(own), {3, added}).firstIfAny();
  if (!outer) return {};
  const DigitSet kept = board.candidates(*outer) & own;
  if (kept.size() != 1) return {};
  const Digit outerDigit = board.otherDigit(*outer, kept | added);
  const auto tip = firstWithOnly(board, aside, 2, kept | outerDigit);
  if (!tip) return {};
  return Tail{{head, *body, *bend, *outer, *tip},
              {box, kept | added},
              {{box, added}, {box, kept}},
              {{way.line(*bend), outerDigit}, {box, outerDigit}}};
}

// Hangs the first two tails from the cross lines, each with the pair that it hands on. The outer
// digits go last, the second tail's first.
bool addTails(const Board& board, const Sectors& crossLines, CellSet chute, Chain& chain) {
  std::optional<Sectors> firstOuter;  // Set once the first tail hangs.
  for (const auto& [crossLine, pair] : crossLines) {
    for (House box : boxesMeeting(crossLine.cells() - chute)) {
      const auto head = firstShaped(board, crossLine.cells() & box.cells(), {4, pair});
      if (!head) continue;
      std::optional<Tail> tail = shortTail(board, crossLine, *head, pair);
      if (!tail) tail = longTail(board, crossLine, *head, pair);
      if (!tail) continue;
      chain.cells.append(tail->cells);
      chain.cleared.append(tail->cleared);
      chain.shown.push_back(tail->box);
      if (!firstOuter) {
        firstOuter = tail->outer;
        continue;
      }
      chain.cleared.append(tail->outer);
      chain.cleared.append(*firstOuter);
      return true;
    }
  }
  return false;
}

// The line of a six-segment chain. Its last two boxes each have slots for w and y.
//
//   pq pqr | prxy prxw | prxw prxy        The last two cells may also have all five digits.
struct Spine {
  CellList cells;
  std::array<Branch, 2> branches;
  Digit third;   // r
  Digit shared;  // x
  std::array<Digit, 2> boxDigits;
};

std::optional<Spine> findSpine(const Board& board, Orientation way, Cell start) {
  const House line = way.line(start);
  const DigitSet pair = board.candidates(start);
  const auto second = firstShaped(board, way.segment(start), {3, pair});
  if (!second) return {};
  const Digit third = board.otherDigit(*second, pair);
  const auto entry = firstShaped(board, beyond(line, start), {4, third, pair});
  if (!entry) return {};
  const DigitSet carried = board.candidates(*entry) & (pair | third);
  const DigitSet fresh = board.candidates(*entry) - carried;
  const auto partner = firstShaped(board, way.segment(*entry), {4, carried, fresh});
  if (!partner) return {};

  const Digit shared = (board.candidates(*partner) & fresh).first();
  const DigitSet core = carried | shared;
  const std::array boxDigits = {board.otherDigit(*partner, core), (fresh - shared).first()};
  CellList cells = {start, *second, *entry, *partner};
  for (Digit boxDigit : boxDigits) {
    const CellSet free = beyond(line, {start, *entry}) - setOf(cells);
    auto cell = firstWithOnly(board, free, 4, core | boxDigit);
    if (!cell) cell = firstWithOnly(board, free, 5, core | boxDigits[0] | boxDigits[1]);
    if (!cell) return {};
    cells.push_back(*cell);
  }
  return Spine{cells,
               {branchBeside(way, *entry, *partner), branchBeside(way, cells[4], cells[5])},
               third,
               shared,
               boxDigits};
}

// Each branch of the spine starts with  wmn  ymn  and hands the pair mn on to the tails.
std::optional<Chain> sixSegments(const Board& board, Orientation way, Cell start) {
  const std::optional<Spine> spine = findSpine(board, way, start);
  if (!spine) return {};
  const auto [firstDigit, secondDigit] = spine->boxDigits;
  const House line = way.line(start);
  Chain chain{
      spine->cells, {{line, board.candidates(start)}, {line, spine->third}}, {}, kSixSegmentNames};

  Sectors crossLines;
  for (const Branch& branch : spine->branches) {
    const auto first = firstShaped(board, branch.stem(), {3, firstDigit});
    if (!first) return {};
    const DigitSet pair = board.candidates(*first) - firstDigit;
    const auto second = firstWithOnly(board, branch.stem(), 3, pair | secondDigit);
    if (!second) return {};
    const House box = boxOf(branch.root);
    chain.cells.append({*first, *second});
    chain.cleared.append({{box, firstDigit}, {box, secondDigit}});
    chain.shown.push_back({box, {firstDigit, spine->shared, secondDigit}});
    crossLines.push_back({branch.crossLine, pair});
  }
  chain.cleared.append(crossLines);
  if (!addTails(board, crossLines, way.chuteCells(way.chuteOf(start)), chain)) return {};
  return chain;
}

}  // namespace

void findDominoChain(const Board& board, Recorder& found) {
  for (Cell start : board.bivalueCells()) {
    for (Orientation way : kOrientations) {
      std::optional<Chain> chain = fourSegments(board, way, start);
      if (!chain) chain = sixSegments(board, way, start);
      if (!chain || !clearSectors(chain->cleared, chain->cells, found)) continue;
      for (const auto& [box, digits] : chain->shown) {
        found.highlight(setOf(chain->cells) & box.cells(), digits);
      }
      found.commit(chain->names);
      return;
    }
  }
}

}  // namespace qelvani::exotic
