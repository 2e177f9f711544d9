// M-Wing. If the wing is x, the link on x makes the pivot x, and the link on y then puts y at its
// far end. So either the wing or that end is y.
//
//   xy (wing)
//   .
//   x ====== xy (pivot)      = and || are strong links.
//   .        ||              * sees the wing and the end, and loses y.
//   * . . .  y

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kNames{"非对称对数摒除法 (Zubp192)", "英文名：M-Wing"};

struct Arrangement {
  Orientation along;  // The way that the link towards the wing runs.
  bool strikesLower;  // Which digit of the pair is y.
};

constexpr std::array<Arrangement, 4> kArrangements = {{
    {Orientation::rows(), false},
    {Orientation::rows(), true},
    {Orientation::columns(), true},
    {Orientation::columns(), false},
}};

// `spent` are the cells that were tried as this wing's pivot: no link may end on one.
bool tryArrangement(const Board& board, Cell wing, Cell pivot, CellSet spent,
                    Arrangement arrangement, Recorder& found) {
  const Orientation along = arrangement.along;
  const DigitSet pair = board.candidates(wing);
  const auto [linked, struck] = bothOrders(pair)[arrangement.strikesLower ? 1 : 0];

  const Cell corner = along.corner(pivot, wing);
  if (board.conjugate(linked, along.line(pivot), pivot) != corner) return false;
  const std::optional<Cell> end = board.conjugate(struck, along.crossLine(pivot), pivot);
  if (!end || spent.intersects({corner, *end})) return false;

  const Cell target = crossing(along.line(*end), along.crossLine(wing));
  if (target == wing || !found.strike(struck, target, {wing, pivot, corner, *end})) return false;
  found.highlight({wing, pivot}, pair);
  found.highlight(corner, linked);
  found.highlight(*end, struck);
  return found.commit(kNames);
}

}  // namespace

void findMWing(const Board& board, Recorder& found) {
  for (Cell wing : board.bivalueCells()) {
    const CellSet holders = board.cellsWithAll(board.candidates(wing));
    CellSet spent;
    for (Cell pivot : (holders & cellsWithAtMostThree(board)) - peers(wing) - wing) {
      spent |= pivot;
      for (Arrangement arrangement : kArrangements) {
        if (tryArrangement(board, wing, pivot, spent, arrangement, found)) return;
      }
    }
  }
}

}  // namespace qelvani::elementary
