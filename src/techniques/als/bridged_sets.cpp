// Two sets bridged by one or two strong links. If the first set does without z it takes x, the
// bridge carries that on to some digit y, and y robs the last set, which then takes z.
//
//   z [ first ] x -- x ==== x -- (x = y) -- y [ last ] z

#include "techniques/als/als.h"
#include "techniques/als/endings.h"
#include "techniques/als/set_chain.h"
#include "techniques/chains/link_table.h"

namespace qelvani::als {
namespace {

using chains::Node;
using chains::Reach;
using chains::StrongLink;

constexpr int kMaxSpans = 2;

// One strong link of a bridge. A bivalue cell is both its nodes, with a digit for each.
struct Span {
  StrongLink link;
  Digit nearDigit;
  Digit farDigit;

  CellSet cells() const { return link.near.cellSet() | link.far.cellSet(); }
};

// Where a bridge ends for now.
struct Head {
  Digit digit;
  HouseSet houses;   // Those it lies in.
  HouseSet reached;  // Those of them through which the bridge may go on.
  std::optional<Cell> switchCell;

  static Head at(const Exit& exit) { return {exit.digit, exit.houses, exit.houses}; }
  static Head after(const Span& span) {
    const Node& node = span.link.far;
    const HouseSet houses = sharedHouses(node.last());
    const bool switches =
        span.nearDigit == span.farDigit && !node.isGroup() && node.reach != Reach::kBox;
    return {span.farDigit, houses,
            houses.where([&](House house) { return allows(node.reach, house.kind()); }),
            switches ? std::optional(node.last()) : std::nullopt};
  }
};

// The link as it is entered at a cell in sight of the head, unless the head misses its near node.
std::optional<StrongLink> enter(StrongLink link, Cell entry, const Head& head) {
  const auto headShares = [&](HouseKind kind) {
    return head.houses.contains(houseOf(kind, entry));
  };
  const Reach reach = link.near.reach;
  const bool alongLine = (reach == Reach::kRow && headShares(HouseKind::kRow)) ||
                         (reach == Reach::kColumn && headShares(HouseKind::kColumn));
  if (link.near.last() == link.far.first()) {
    // The corner of a bent link goes with the near arm if the head sees it, else with the far one.
    if (alongLine) return StrongLink{link.near, {{link.far.last()}}};
    return StrongLink{{{entry}}, link.far};
  }
  const bool fits =
      reach == Reach::kAll || (headShares(HouseKind::kBox) ? reach == Reach::kBox : alongLine);
  return fits ? std::optional(link) : std::nullopt;
}

class BridgeSearch {
 public:
  BridgeSearch(const chains::DynamicLinks& links, const AlsTable& table, const Passage& first,
               const Endings& endings, Recorder& found)
      : links_(links), table_(table), first_(first), endings_(endings), found_(found) {
    for (Digit digit : kDigits) landings_[digit] = cellsOf(endings.entrances(digit));
  }

  void run() { growFrom(Head::at(*first_.out), first_.set->cells); }

 private:
  void growFrom(const Head& head, CellSet used) {
    if (head.switchCell) switchDigit(*head.switchCell, head.digit, used);

    const CellSet inSight = cellsOf(head.reached) - used;
    for (HouseKind kind : kHouseKinds) {
      // A link has one try, at the first of its cells in sight.
      CellSet tried;
      for (Cell entry : links_.linked(kind, head.digit) & inSight) {
        if (tried.contains(entry)) continue;
        const CellSet places = links_.board().places(head.digit, houseOf(kind, entry));
        tried |= places;
        if (places.intersects(used) || !mayEndIn(places - entry, head.digit)) continue;
        if (const auto link = enter(links_.from(entry, kind, head.digit), entry, head)) {
          add({*link, head.digit, head.digit}, used);
        }
      }
    }

    const Board& board = links_.board();
    for (Cell cell : board.bivalueCells() & board.places(head.digit) & inSight) {
      const Node node{{cell}};
      const Digit other = board.otherDigit(cell, head.digit);
      if (mayEndIn(cell, other)) add({{node, node}, head.digit, other}, used);
    }
  }

  // The cell that holds the head's digit loses its others, so their links lead on too.
  void switchDigit(Cell cell, Digit held, CellSet used) {
    for (HouseKind kind : kHouseKinds) {
      for (Digit digit : links_.switchDigits(cell, kind) - held) {
        if (!mayEndIn(links_.board().places(digit, houseOf(kind, cell)) - cell, digit)) continue;
        const Node far = links_.from(cell, kind, digit).far;
        if (!far.cellSet().intersects(used)) add({{{{cell}}, far}, digit, digit}, used);
      }
    }
  }

  // Whether the next span is worth a try: the last one is only if it can land next to an ending.
  bool mayEndIn(CellSet cells, Digit digit) const {
    return spans_.size() + 1 < kMaxSpans || landings_[digit].intersects(cells);
  }

  void add(const Span& span, CellSet used) {
    if (found_.full()) return;
    const Head head = Head::after(span);
    used |= span.cells();
    spans_.push_back(span);
    if (endings_.entrances(head.digit).intersects(head.reached)) close(head, used);
    if (spans_.size() < kMaxSpans) growFrom(head, used);
    spans_.pop_back();
  }

  void close(const Head& head, CellSet used) {
    table_.offer(
        [&](const Page& page) {
          return endings_.last(page) & page.in.with(head.digit, head.reached);
        },
        [&](const Passage& last) {
          if (!last.set->cells.intersects(used)) record(last, used | last.set->cells);
          return found_.full();
        });
  }

  void record(const Passage& last, CellSet pattern) {
    InlineVector<Candidate, 4 * kMaxSpans> bridge;
    for (const auto& [link, nearDigit, farDigit] : spans_) {
      for (Cell cell : link.near.cells) bridge.push_back({cell, nearDigit});
      for (Cell cell : link.far.cells) bridge.push_back({cell, farDigit});
    }
    CellList cause = first_.set->ordered;
    for (Candidate step : bridge) cause.push_back(step.cell);
    cause.append(last.set->ordered);
    if (!found_.strike(last.out->digit, (first_.in->seers & last.out->seers) - pattern, cause)) {
      return;
    }

    const SetChain sets{first_, last};
    sets.highlightExits(found_);
    sets.colourSets(found_);
    Cell previous = first_.set->ordered.back();
    for (const auto& [cell, digit] : bridge) {
      found_.highlight(cell, digit);
      if (cell != previous) found_.link(previous, cell, digit);
      previous = cell;
    }
    found_.link(previous, last.in->cells.first(), last.in->digit);
    found_.commit();
  }

  const chains::DynamicLinks& links_;
  const AlsTable& table_;
  const Passage& first_;
  const Endings& endings_;
  Recorder& found_;
  PerDigit<CellSet> landings_;  // The cells in which the digit may rob an ending.
  InlineVector<Span, kMaxSpans> spans_;
};

}  // namespace

void findBridgedSets(const Board& board, Recorder& found) {
  found.limitParts(kMaxParts);
  const chains::DynamicLinks links(board);
  const AlsTable table(board);
  Endings endings(board, table);
  for (const Als& set : table.sets()) {
    const Passage first = Passage::forwards(set);
    if (set.isBivalueCell() || !endings.collectFor(first)) continue;
    BridgeSearch(links, table, first, endings, found).run();
    if (found.full()) return;
  }
}

}  // namespace qelvani::als
