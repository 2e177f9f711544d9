#pragma once

// The step by which every chain over the static links grows: a weak link from its end, then a
// strong link. With the end's digit x taken as true in the end's node, there are five ways.
//
//   switch       (x - y) ==== y     The end cell loses y, so the far node of y's link holds y.
//   house link    x -- x ==== x     In a box, a row or a column: the entered node loses x.
//   bivalue       x -- (x = y)      A bivalue cell that loses x holds y.

#include "techniques/chains/link_table.h"

namespace qelvani::chains {

// A digit in a node, where a chain ends for now.
struct ChainEnd {
  Cell cell;  // One of the node's cells, which stands for it in tests and drawn links.
  Digit digit;
  Reach reach = Reach::kAll;
  bool canSwitch = reach == Reach::kAll;
  CellSet sight = sightOf(cell, reach);  // A pattern may narrow it.
};

// In the order in which they are tried.
enum class Way : std::uint8_t { kSwitch, kBoxLink, kRowLink, kColumnLink, kBivalue };

constexpr Way wayThrough(HouseKind kind) {
  return static_cast<Way>(static_cast<int>(Way::kBoxLink) + static_cast<int>(kind));
}

struct Step {
  Way way = Way::kSwitch;
  ChainEnd from;
  Node entered;  // For a switch the end cell again; a bivalue cell is both nodes.
  Node far;
  Digit digit;  // What the far node holds.

  ChainEnd end() const {
    return {far.last(), digit, far.reach, way != Way::kBivalue && !far.isGroup()};
  }
  // What the step adds to the chain's list of cells.
  InlineVector<Cell, 4> cells() const {
    InlineVector<Cell, 4> added = entered.cells;
    if (way != Way::kBivalue) added.append(far.cells);
    return added;
  }
};

struct Ways {
  bool switches = true;
  bool houseLinks = true;
  bool bivalueCells = true;
  bool switchesIntoBentLinks = true;
};

inline constexpr Ways kHouseLinksOnly{.switches = false, .bivalueCells = false};

// The nodes that a house link may be entered at, by their reach. A node that reaches through one
// house only must also have the end cell in that house. A bent link always fits.
struct EntryFit {
  bool single = true;
  bool box = true;
  bool row = true;
  bool column = true;
  // A single cell that reaches through one house only, such as one of two places on a line of a
  // box, may be entered as a group of that house would be.
  bool narrowCell = true;

  // Such a node is entered only from a single cell or from an end of the same reach.
  static constexpr EntryFit strict(Reach end) {
    return end == Reach::kAll
               ? EntryFit{}
               : EntryFit{true, end == Reach::kBox, end == Reach::kRow, end == Reach::kColumn};
  }
  // The first step from a strong link or from a set of cells: a group is entered through any house
  // that the end allows, but a single cell only if it reaches through all three.
  static constexpr EntryFit firstStep(Reach end) {
    return {true, allows(end, HouseKind::kBox), allows(end, HouseKind::kRow),
            allows(end, HouseKind::kColumn), false};
  }

  constexpr bool accepts(const Node& node, Cell endCell) const {
    if (node.reach == Reach::kAll) return single;
    if (!node.isGroup() && !narrowCell) return false;
    return (node.reach == Reach::kBox ? box : (node.reach == Reach::kRow ? row : column)) &&
           node.sight().contains(endCell);
  }
};

struct StepRules {
  Ways ways;
  EntryFit fit;
  // A chain cell that a switch or a house link may nevertheless reach, as its whole far node.
  CellSet returnCell;
  // A search that is out for certain ends can be spared the steps that end on any other digit, and
  // those whose strong link has none of these cells.
  DigitSet wantedDigits = kDigits;
  CellSet wantedCells = kCells;
};

namespace detail {

template <typename Visit>
bool forEachSwitch(const StaticLinks& links, const ChainEnd& end, CellSet inChain,
                   const StepRules& rules, Visit& visit) {
  for (HouseKind kind : kHouseKinds) {
    for (Digit digit : (links.switchDigits(end.cell, kind) & rules.wantedDigits) - end.digit) {
      const CellSet far = links.board().places(digit, houseOf(kind, end.cell)) - end.cell;
      if (far.intersects(inChain) && far != rules.returnCell) continue;
      if (!far.intersects(rules.wantedCells)) continue;
      const Layout& layout = links.layout(end.cell, kind, digit);
      if (layout.isBent() && !rules.ways.switchesIntoBentLinks) continue;
      const StrongLink link =
          layout.isBent() ? layout.from(end.cell) : links.from(end.cell, kind, digit);
      if (!visit(Step{Way::kSwitch, end, {{end.cell}}, link.far, digit})) return false;
    }
  }
  return true;
}

// A link is taken once, at the first of its cells that fits, and never into a far node all of whose
// cells were refused as entries.
template <typename Visit>
bool forEachHouseLink(const StaticLinks& links, const ChainEnd& end, CellSet inChain,
                      HouseKind kind, const StepRules& rules, Visit& visit) {
  const Way way = wayThrough(kind);
  CellSet refused;
  CellSet spent;
  for (Cell entry : (links.linked(kind, end.digit) & end.sight) - inChain) {
    const CellSet places = links.board().places(end.digit, houseOf(kind, entry));
    const CellSet met = places & inChain;
    if (spent.contains(entry) || !met.within(rules.returnCell)) continue;
    if (!places.intersects(rules.wantedCells)) continue;

    const bool bent = links.layout(entry, kind, end.digit).isBent();
    const HouseKind line = rowOf(entry) == rowOf(end.cell) ? HouseKind::kRow : HouseKind::kColumn;
    const StrongLink link =
        bent ? links.bentFrom(entry, line, end.digit) : links.from(entry, kind, end.digit);
    if (!bent && !rules.fit.accepts(link.near, end.cell)) {
      refused |= entry;
      continue;
    }
    spent |= places;
    const CellSet far = link.far.cellSet();
    if (far.within(refused) || (met.any() && far != met)) continue;
    if (!visit(Step{way, end, link.near, link.far, end.digit})) return false;
  }
  return true;
}

template <typename Visit>
bool forEachBivalueCell(const Board& board, const ChainEnd& end, CellSet inChain,
                        const StepRules& rules, Visit& visit) {
  const CellSet seen = board.bivalueCells() & board.places(end.digit) & end.sight;
  for (Cell cell : (seen & rules.wantedCells) - inChain) {
    const Digit other = board.otherDigit(cell, end.digit);
    if (!rules.wantedDigits.contains(other)) continue;
    const Node node{{cell}};
    if (!visit(Step{Way::kBivalue, end, node, node, other})) return false;
  }
  return true;
}

}  // namespace detail

// Visits every step from the end that keeps off the chain's cells, the end's own among them: way by
// way, and within a way in board order. The visitor returns false to stop, and so then does this.
// The fit is read anew for each entry.
template <typename Visit>
bool forEachExtension(const StaticLinks& links, const ChainEnd& end, CellSet inChain,
                      const StepRules& rules, Visit visit) {
  if (rules.ways.switches && end.canSwitch &&
      !detail::forEachSwitch(links, end, inChain, rules, visit)) {
    return false;
  }
  if (rules.ways.houseLinks && rules.wantedDigits.contains(end.digit)) {
    for (HouseKind kind : kHouseKinds) {
      if (!detail::forEachHouseLink(links, end, inChain, kind, rules, visit)) return false;
    }
  }
  return !rules.ways.bivalueCells ||
         detail::forEachBivalueCell(links.board(), end, inChain, rules, visit);
}

}  // namespace qelvani::chains
