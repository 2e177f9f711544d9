// Multi-sector locked sets on whole lines. Some columns and the rows that are empty in all of them
// cross in a net of empty cells. Every digit goes to the side where it has been placed already, for
// there it takes the fewest slots.

#include "techniques/exotic/exotic.h"
#include "techniques/exotic/locked_set.h"
#include "techniques/exotic/thirds.h"

namespace qelvani::exotic {
namespace {

constexpr NamesView kExtendedNames = {"非矩形网  (p511-2)", "英文名：Non-rectanglar MSLS "};
constexpr NamesView kUnsaturatedNames = {"不饱和网  (p513) ", "英文名：Unsaturated MSLS "};

struct Net {
  HouseSet columns;
  HouseSet rows;
  CellSet cells;
  DigitSet columnDigits;  // All others go to the rows.
};

// One or two columns of a stack, with the rows in which they have a filled cell.
struct Choice {
  HouseSet columns;
  HouseSet spoiltRows;
};

std::array<Choice, 6> choicesIn(const Board& board, int stack) {
  const auto only = [&](int position) {
    const House column = Orientation::columns().chuteLines(stack).nth(position);
    return Choice{column, housesMeeting(HouseKind::kRow, board.filledCells() & column.cells())};
  };
  const auto both = [](Choice a, Choice b) {
    return Choice{a.columns | b.columns, a.spoiltRows | b.spoiltRows};
  };
  const Choice left = only(0), middle = only(1), right = only(2);
  return {both(left, middle), both(left, right), both(middle, right), left, middle, right};
}

// Offers each net of 4 x 4, 4 x 5 or 5 x 4 cells until one is taken.
template <typename Take>
void searchNets(const Board& board, Take take) {
  if (!isSparse(board)) return;
  const std::array stacks = {choicesIn(board, 1), choicesIn(board, 2), choicesIn(board, 3)};
  for (const Choice& left : stacks[0]) {
    for (const Choice& middle : stacks[1]) {
      for (const Choice& right : stacks[2]) {
        const HouseSet columns = left.columns | middle.columns | right.columns;
        const HouseSet rows = kRows - left.spoiltRows - middle.spoiltRows - right.spoiltRows;
        if (rows.size() < 4 || columns.size() < 4 || (rows | columns).size() > 9) continue;
        if (take(Net{columns, rows, cellsOf(columns) & cellsOf(rows), {}})) return;
      }
    }
  }
}

// A digit placed on both sides goes to the one that has more of it. Where there is such a digit,
// those of `contrary` change sides. Fails if a digit is placed on neither side.
bool splitDigits(const Board& board, DigitSet contrary, Net& net) {
  const CellSet columns = cellsOf(net.columns), rows = cellsOf(net.rows);
  const DigitSet inColumns = board.valuesIn(columns), inRows = board.valuesIn(rows);
  if ((inColumns | inRows) != kDigits) return false;
  net.columnDigits = inColumns.where([&](Digit digit) {
    return (board.placements(digit) & columns).size() > (board.placements(digit) & rows).size();
  });
  if (inColumns.intersects(inRows)) net.columnDigits ^= contrary;
  return true;
}

Sectors sectorsOf(const Board& board, const Net& net) {
  Sectors sectors;
  for (House line : net.columns) {
    sectors.push_back({line, board.candidatesIn(net.cells & line.cells()) & net.columnDigits});
  }
  for (House line : net.rows) {
    sectors.push_back({line, board.candidatesIn(net.cells & line.cells()) - net.columnDigits});
  }
  return sectors;
}

bool hasSlots(const Board& board, const Net& net, const Sectors& sectors, int spare) {
  return slotCount(sectors) == net.cells.size() + spare && coverOnce(board, sectors, net.cells);
}

bool record(const Net& net, const Sectors& cleared, NamesView names, Recorder& found) {
  if (!clearSectors(cleared, net.cells, found)) return false;
  found.highlightCandidates(net.cells, net.columnDigits);
  return found.commit(names);
}

bool trySaturated(const Board& board, const Net& net, NamesView names, Recorder& found) {
  const Sectors sectors = sectorsOf(board, net);
  return hasSlots(board, net, sectors, 0) && record(net, sectors, names, found);
}

// With one slot to spare, a row's slot is only certain to be used if the cells cannot do without.
bool tryUnsaturated(const Board& board, const Net& net, Recorder& found) {
  const Sectors sectors = sectorsOf(board, net);
  if (!hasSlots(board, net, sectors, 1)) return false;
  Sectors needed;
  for (int i = net.columns.size(); i < sectors.size(); ++i) {
    const auto indispensable = [&](Digit digit) {
      Sectors others = sectors;
      others[i].digits -= digit;
      return !canSeat(board, others, net.cells);
    };
    needed.push_back({sectors[i].house, sectors[i].digits.where(indispensable)});
  }
  return record(net, needed, kUnsaturatedNames, found);
}

// The third row of the band that holds two of four rows, if each other band holds one.
std::optional<House> rowBesidePair(HouseSet rows) {
  std::optional<House> free;
  for (int band : kThirds) {
    const HouseSet left = Orientation::rows().chuteLines(band) - rows;
    if (left.size() == 3) return std::nullopt;
    if (left.size() == 1) free = left.first();
  }
  return free;
}

House loneColumn(HouseSet columns) {
  return *columns.firstWhere([&](House column) {
    return (columns & Orientation::columns().chuteLines(chuteOfLine(column))).size() == 1;
  });
}

// Reshapes a net of four rows and five columns where the free row of the band with two rows meets
// the column that is alone in its stack. An empty cell there joins the net. Beside a filled one,
// the free row stands in for the other two rows of its band, except in that column.
bool tryReshaped(const Board& board, Net net, Recorder& found) {
  const std::optional<House> freeRow = rowBesidePair(net.rows);
  if (!freeRow) return false;
  const House lone = loneColumn(net.columns);
  const Cell meeting = crossing(*freeRow, lone);
  if (board.isEmpty(meeting)) {
    net.cells |= meeting;
    return trySaturated(board, net, kExtendedNames, found);
  }

  const CellSet standIns = (freeRow->cells() & cellsOf(net.columns)) - meeting;
  if (!standIns.within(board.emptyCells())) return false;
  net.cells -= Orientation::rows().chuteCells(chuteOfLine(*freeRow)) - lone.cells();
  net.cells |= standIns;
  net.rows = housesMeeting(HouseKind::kRow, net.cells & columnOf(net.cells.first()).cells());
  if (net.rows.size() > 3) net.rows -= net.rows.last();
  return tryUnsaturated(board, net, found);
}

}  // namespace

void findRectangularMsls(const Board& board, Recorder& found) {
  searchNets(board, [&](Net net) {
    return splitDigits(board, {}, net) && trySaturated(board, net, {}, found);
  });
}

void findIrregularMsls(const Board& board, Recorder& found) {
  const DigitSet placedOnce =
      kDigits.where([&](Digit digit) { return board.placements(digit).size() == 1; });
  searchNets(board, [&](Net net) {
    return net.columns.size() == 5 && splitDigits(board, placedOnce, net) &&
           tryReshaped(board, net, found);
  });
}

}  // namespace qelvani::exotic
