/*
 * Counts and checks the slots that sectors offer, and strikes digits outside the cells. Seating
 * decides by bipartite matching whether all cells can be served at once, while coverOnce rejects a
 * candidate with no slot or with two. clearSectors tests neither condition, so the proof that its
 * strikes hold rests with the caller.
 */
#include "techniques/exotic/locked_set.h"

namespace qelvani::exotic {
namespace {

// A matching of cells to slots, grown by augmenting paths.
class Seating {
 public:
  Seating(const Board& board, const Sectors& sectors) {
    for (const auto& [house, digits] : sectors) {
      for (Digit digit : digits) slots_.push_back({board.places(digit, house), std::nullopt});
    }
  }

  bool seat(Cell cell) {
    CellSet moved = cell;
    return seat(cell, moved);
  }

 private:
  struct Slot {
    CellSet suitors;
    std::optional<Cell> holder;
  };

  // A cell in `moved` is not unseated again, which ends the recursion. A holder is replaced only
  // once its old cell has another slot, so a failed search changes no seat.
  bool seat(Cell cell, CellSet& moved) {
    for (auto& [suitors, holder] : slots_) {
      if (!suitors.contains(cell) || (holder && moved.contains(*holder))) continue;
      if (!holder || seat(*holder, moved |= *holder)) {
        holder = cell;
        return true;
      }
    }
    return false;
  }

  InlineVector<Slot, 32> slots_;
};

}  // namespace

int slotCount(const Sectors& sectors) {
  int count = 0;
  for (const Sector& sector : sectors) count += sector.digits.size();
  return count;
}

DigitSet slotsAt(Cell cell, const Sectors& sectors) {
  DigitSet slots;
  for (const auto& [house, digits] : sectors) {
    if (house.contains(cell)) slots |= digits;
  }
  return slots;
}

bool coverOnce(const Board& board, const Sectors& sectors, CellSet cells) {
  return std::ranges::all_of(cells, [&](Cell cell) {
    DigitSet uncovered = board.candidates(cell);
    for (const auto& [house, digits] : sectors) {
      if (!house.contains(cell)) continue;
      // A digit that an earlier sector took out has a second slot here: for candidates 1 and 2, a
      // row and a box both offering 1 fail at the box.
      if (!(digits & board.candidates(cell)).within(uncovered)) return false;
      uncovered -= digits;
    }
    return uncovered.empty();
  });
}

bool canSeat(const Board& board, const Sectors& sectors, CellSet cells) {
  Seating seating(board, sectors);
  return std::ranges::all_of(cells, [&](Cell cell) { return seating.seat(cell); });
}

bool clearSectors(const Sectors& sectors, const CellList& cells, Recorder& found) {
  const CellSet inside = setOf(cells);
  bool struck = false;
  for (const auto& [house, digits] : sectors) {
    // `|=` does not short-circuit, so the later sectors are struck too.
    struck |= found.strike(digits, house.cells() - inside, cells);
  }
  return struck;
}

void highlightLineDigits(const Sectors& sectors, CellSet cells, Recorder& found) {
  for (const auto& [house, digits] : sectors) {
    if (!house.isBox()) found.highlightCandidates(cells & house.cells(), digits);
  }
}

}  // namespace qelvani::exotic
