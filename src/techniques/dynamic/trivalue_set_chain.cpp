// Three or four trivalue cells of a line that need one of three extra candidates, and a chain of
// fixed shape that rules out all three. The leading extra has the digit u, and so has a side cell
// that sees it. Suppose another cell of their house held u:
//
//    side  . .  uv  uv              The side line is left with the pair u, v. To break the
//    |          uv  uv  . .  roof   rectangle, the roof is u or v, so its strong link of the second
//    bivalue                        extra's digit rules that extra out. The bivalue cell must be u,
//                                   and its strong link does the same to the third extra.
//
// So the rest of that house loses u.

#include "techniques/chains/link_table.h"
#include "techniques/dynamic/dynamic.h"
#include "techniques/dynamic/pivots.h"

namespace qelvani::dynamic {
namespace {

using chains::DynamicLinks;

struct TrivalueSet {
  House line;
  InlineVector<Cell, 4> cells;
  std::array<Candidate, 3> extras;  // The leading one first.
};

struct Rectangle {
  Cell side;
  std::array<Cell, 4> corners;  // Those of the side line first.
  Cell roof;
  DigitSet digits;
};

// A strong link that leaves a cell alone, and whose far node rules out an extra.
struct Exit {
  Cell cell;
  Candidate extra;
  Cell partner;  // The far cell that is drawn.
  chains::Node near;
  chains::Node far;
};

std::optional<Exit> exitTo(const DynamicLinks& links, Cell cell, HouseKind kind, Candidate extra,
                           const CellList& chain) {
  if (!links.switchDigits(cell, kind).contains(extra.digit)) return std::nullopt;
  const CellSet far = links.board().places(extra.digit, houseOf(kind, cell)) - cell;
  const Cell partner = (far & links.linked(kind, extra.digit)).first();
  if (chain.contains(partner) || !far.within(peers(extra.cell))) return std::nullopt;
  return Exit{cell, extra, partner, links.from(cell, kind, extra.digit).near,
              links.from(partner, kind, extra.digit).near};
}

CellList extended(CellList chain, const Exit& exit) {
  chain.append(exit.near.cells);
  chain.append(exit.far.cells);
  return chain;
}

void show(const TrivalueSet& set, const Rectangle& rectangle, const Exit& fromRoof,
          const Exit& fromBivalue, Recorder& found) {
  const Candidate leading = set.extras[0];
  PerCell<DigitSet> digits;
  digits[leading.cell] = digits[rectangle.side] = leading.digit;
  for (Cell corner : rectangle.corners) digits[corner] = rectangle.digits;
  digits[rectangle.roof] = rectangle.digits | fromRoof.extra.digit;
  for (const Exit& exit : {fromRoof, fromBivalue}) {
    digits[exit.partner] = digits[exit.extra.cell] = exit.extra.digit;
  }
  for (Cell cell : kCells) found.highlight(cell, digits[cell]);

  found.mark(fromBivalue.cell, CellCode::kBivalue);
  for (Cell corner : rectangle.corners) found.mark(corner, CellCode::kSecondSet);
  found.mark({set.cells[0], set.cells[1], set.cells[2]}, CellCode::kSecondSet);

  found.link(fromBivalue.cell, rectangle.side, leading.digit);
  found.link(rectangle.side, rectangle.corners[0], leading.digit);
  found.link(rectangle.corners[3], rectangle.roof, leading.digit);
  found.link(rectangle.corners[3], rectangle.roof, (rectangle.digits - leading.digit).first());
  for (const Exit& exit : {fromRoof, fromBivalue}) {
    found.link(exit.cell, exit.partner, exit.extra.digit);
    found.link(exit.partner, exit.extra.cell, exit.extra.digit);
  }
}

// The cells that are the digit's only other place in a house of `cell`.
CellSet conjugatesOf(const Board& board, Cell cell, Digit digit) {
  CellSet conjugates;
  for (House house : housesOf(cell)) {
    if (board.places(digit, house).size() == 2) conjugates |= board.places(digit, house) - cell;
  }
  return conjugates;
}

bool closeByBivalueCell(const DynamicLinks& links, const TrivalueSet& set,
                        const Rectangle& rectangle, const Exit& fromRoof, const CellList& chain,
                        Recorder& found) {
  const Board& board = links.board();
  const auto [leading, second, third] = set.extras;
  const Candidate last = fromRoof.extra == second ? third : second;
  const House house = boxOf(leading.cell).contains(rectangle.side)
                          ? boxOf(leading.cell)
                          : Orientation::along(set.line).crossLine(leading.cell);
  const CellSet bivalueCells = board.cellsWithExactly({leading.digit, last.digit}) &
                               conjugatesOf(board, rectangle.side, leading.digit);
  for (Cell bivalue : bivalueCells - setOf(chain)) {
    CellList toBivalue = chain;
    toBivalue.push_back(bivalue);
    for (HouseKind kind : kHouseKinds) {
      const std::optional<Exit> exit = exitTo(links, bivalue, kind, last, toBivalue);
      if (!exit || !exit->far.sight().contains(last.cell)) continue;
      const CellList cause = extended(toBivalue, *exit);
      if (!found.strike(leading.digit, house.cells() - setOf(cause), cause)) continue;
      show(set, rectangle, fromRoof, *exit, found);
      return found.commit();
    }
  }
  return false;
}

bool closeFromRoof(const Board& board, const TrivalueSet& set, const Rectangle& rectangle,
                   Recorder& found) {
  const DynamicLinks links(board);
  CellList chain = set.cells;
  chain.push_back(rectangle.side);
  chain.append(rectangle.corners);
  chain.push_back(rectangle.roof);
  const auto [leading, second, third] = set.extras;
  for (Digit digit : DigitSet{second.digit, third.digit} - rectangle.digits) {
    for (HouseKind kind : kHouseKinds) {
      const std::optional<Exit> exit =
          exitTo(links, rectangle.roof, kind, digit == second.digit ? second : third, chain);
      if (exit && closeByBivalueCell(links, set, rectangle, *exit, extended(chain, *exit), found)) {
        return true;
      }
    }
  }
  return false;
}

bool searchSideLine(const Board& board, const TrivalueSet& set, Cell side, House sideLine,
                    Recorder& found) {
  const Digit digit = set.extras[0].digit;
  const CellSet pair = board.places(digit, sideLine) - side;
  if (pair.size() != 2 || !sharedBox(pair) || boxOf(pair.first()).contains(side)) return false;
  const DigitSet locked =
      kDigits.where([&](Digit other) { return board.places(other, sideLine) == pair; });
  if (locked.empty()) return false;

  const DigitSet digits{digit, locked.last()};
  const Orientation way = Orientation::along(sideLine);
  const CellSet across =
      way.crossLine(pair.first()).cells() - boxOf(pair.first()).cells() - setOf(set.cells);
  for (Cell third : board.cellsWithAll(digits) & across) {
    const House roofLine = way.line(third);
    const Cell fourth = crossing(roofLine, way.crossLine(pair.last()));
    const CellSet places = board.places(digit, roofLine);
    if (places.size() != 3 || !places.contains(fourth)) continue;
    if (board.places(locked.last(), roofLine) != places) continue;
    const Cell roof = (places - third - fourth).first();
    const Rectangle rectangle{side, {pair.first(), pair.last(), third, fourth}, roof, digits};
    if (closeFromRoof(board, set, rectangle, found)) return true;
  }
  return false;
}

bool searchRotations(const Board& board, TrivalueSet set, Recorder& found) {
  for (const auto& extras : rotationsOf(set.extras[0], set.extras[1], set.extras[2])) {
    set.extras = extras;
    const CellSet sides = board.places(extras[0].digit) & sightAcross(set.line, extras[0].cell);
    for (Cell side : sides - setOf(set.cells)) {
      for (House sideLine : {rowOf(side), columnOf(side)}) {
        if (sideLine.contains(extras[1].cell)) continue;
        if (searchSideLine(board, set, side, sideLine, found)) return true;
      }
    }
  }
  return false;
}

// Three cells share a pair of digits. A fourth with one of the pair and one of their extras can
// stand in for that extra with an extra of its own.
bool searchCore(const Board& board, House line, Cell core, Recorder& found) {
  const CellSet trivalue = board.trivalueCells() & line.cells();
  const DigitSet coreDigits = board.candidates(core);
  const std::optional<Cell> second = trivalue.firstWhere(
      [&](Cell cell) { return (board.candidates(cell) & coreDigits).size() == 2; });
  if (!second) return false;
  const DigitSet pair = board.candidates(*second) & coreDigits;
  const DigitSet used = board.candidates(*second) ^ coreDigits;
  const std::optional<Cell> third =
      ((trivalue & board.cellsWithAll(pair)) - board.cellsWithAny(used)).firstIfAny();
  if (!third) return false;

  const auto extraOf = [&](Cell cell, DigitSet known) {
    return Candidate{cell, (board.candidates(cell) - known).first()};
  };
  const Candidate ofCore = extraOf(core, pair);
  const Candidate ofSecond = extraOf(*second, pair);
  const Candidate ofThird = extraOf(*third, pair);
  const DigitSet extraDigits = used | ofThird.digit;
  for (Cell fourth : trivalue) {
    const DigitSet held = board.candidates(fourth) & extraDigits;
    if (held.size() != 1 || (board.candidates(fourth) & pair).size() != 1) continue;
    const Candidate own = extraOf(fourth, pair | held);
    const std::array extras = held == ofCore.digit    ? std::array{own, ofSecond, ofThird}
                              : held == ofThird.digit ? std::array{own, ofSecond, ofCore}
                                                      : std::array{own, ofThird, ofCore};
    if (searchRotations(board, {line, {core, *second, *third, fourth}, extras}, found)) return true;
  }
  return searchRotations(board, {line, {core, *second, *third}, {ofCore, ofSecond, ofThird}},
                         found);
}

}  // namespace

void findTrivalueSetChain(const Board& board, Recorder& found) {
  for (House line : kLines) {
    const CellSet trivalue = board.trivalueCells() & line.cells();
    if (trivalue.size() < 3) continue;
    for (Cell core : trivalue) {
      if (searchCore(board, line, core, found)) return;
    }
  }
}

}  // namespace qelvani::dynamic
