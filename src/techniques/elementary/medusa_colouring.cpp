#include "techniques/elementary/medusa_colouring.h"

#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {

MedusaColouring::MedusaColouring(const Board& board, Digit digit, const Cluster& cluster)
    : board_(board) {
  for (Cell cell : cluster.cells()) add(cell, {digit, cluster.colourOf(cell)});

  // Bivalue cells go first. Any other cell passes its colour on only while it has just one.
  Turns turns;
  while (true) {
    if (const std::optional<Cell> pair = turns.next(coloured_ & board.bivalueCells())) {
      const Tints tints = tints_[*pair];
      if (cluster.cells().contains(*pair)) {
        for (Tint tint : tints) spread(*pair, tint);
      } else if (spread(*pair, tints.back())) {
        spread(*pair, tints.front());
      }
    } else if (const std::optional<Cell> cell = turns.next(coloured_ - full_)) {
      spread(*cell, tints_[*cell].front());
    } else {
      break;
    }
  }
}

// A candidate keeps the colour it got first. In a bivalue cell the other one takes the opposite.
void MedusaColouring::add(Cell cell, Tint tint) {
  if (full_.contains(cell) || cells(tint.digit).contains(cell)) return;
  tints_[cell].push_back(tint);
  byDigit_[tint.digit] |= cell;
  (coloured_.contains(cell) ? full_ : coloured_) |= cell;
  if (board_.bivalueCells().contains(cell)) {
    add(cell, {board_.otherDigit(cell, tint.digit), opposite(tint.colour)});
  }
}

// Colours the far ends of the candidate's strong links, and tells whether it has any.
bool MedusaColouring::spread(Cell cell, Tint tint) {
  bool linked = false;
  for (House house : housesOf(cell)) {
    if (const std::optional<Cell> end = board_.conjugate(tint.digit, house, cell)) {
      add(*end, {tint.digit, opposite(tint.colour)});
      linked = true;
    }
  }
  return linked;
}

}  // namespace qelvani::elementary
