// 3D Medusa. Candidates of several digits are given two colours, of which exactly one is true. A
// colour that contradicts itself is false, and a candidate that both colours exclude goes.

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"
#include "techniques/elementary/medusa_colouring.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kTwiceInCellNames{"3D 异数同色类型(规则3-1)", "3D Medusa  Type 1"};
constexpr NamesView kTwiceInHouseNames{"3D 同数同色类型(规则3-2)", "3D Medusa  Type 2"};
constexpr NamesView kEmptiedCellNames{"3D 异数同色类型(规则3-3)", "3D Medusa  Type 3-1"};
constexpr NamesView kCellAndPeersNames{"3D 同数同色类型(规则03)", "3D Medusa  4 Nice Loop"};
constexpr NamesView kTrapNames{"3D 同数异色类型(规则01)", "3D Medusa  Type 01"};
constexpr NamesView kFullCellNames{"3D 异数异色类型(规则02)", "3D Medusa  5.Nice Loop"};

struct Node {
  Cell cell;
  Tint tint;
};

// Each rule tells whether it has recorded a find.
class Rules {
 public:
  Rules(const Board& board, const MedusaColouring& colouring, Recorder& found)
      : board_(board), colouring_(colouring), coloured_(colouring.cells()), found_(found) {}

  bool apply() { return twiceInCell() || scanPairs() || springTraps() || fullCells(); }

 private:
  // A cell has two candidates of one colour.
  bool twiceInCell() {
    for (Cell cell : colouring_.cellsWithTwo()) {
      const Tints& tints = colouring_.tints(cell);
      if (tints.front().colour != tints.back().colour) continue;
      found_.strike({tints.front().digit, tints.back().digit}, cell, coloured_);
      return refute(tints.front().colour, cell, kTwiceInCellNames);
    }
    return false;
  }

  // Every two coloured candidates of different cells, the cells' first ones before their second.
  bool scanPairs() {
    const std::array<CellSet, 2> withRank = {coloured_, colouring_.cellsWithTwo()};
    for (int rank : {0, 1}) {
      for (Cell cell : withRank[rank]) {
        const Node node{cell, colouring_.tints(cell)[rank]};
        for (int otherRank : {0, 1}) {
          for (Cell other : withRank[otherRank].after(cell)) {
            if (tryPair(node, {other, colouring_.tints(other)[otherRank]})) return true;
          }
        }
      }
    }
    return false;
  }

  bool tryPair(Node one, Node other) {
    const bool sameDigit = one.tint.digit == other.tint.digit;
    if (one.tint.colour != other.tint.colour) {
      if (sameDigit) layTraps(one, other);
      return false;
    }
    if (!sameDigit) return emptiedCell(one, other);
    if (!sees(one.cell, other.cell)) return cellAndPeers(one, other);
    return refute(one.tint.colour, {one.cell, other.cell}, kTwiceInHouseNames);
  }

  // One colour would take both candidates of an uncoloured cell.
  bool emptiedCell(Node one, Node other) {
    const CellSet emptied =
        (board_.bivalueCells() - coloured_) & placesSeeing(one) & placesSeeing(other);
    if (emptied.empty()) return false;
    found_.highlight(emptied.first(), one.tint.digit);
    found_.highlight(emptied.first(), other.tint.digit);
    return refute(one.tint.colour, {emptied.first(), one.cell, other.cell}, kEmptiedCellNames);
  }

  // A cell sees the digit twice in one colour, and has another digit in the opposite colour.
  bool cellAndPeers(Node one, Node other) {
    const Digit digit = one.tint.digit;
    const CellSet suspects = (coloured_ - colouring_.cellsWithTwo() - colouring_.cells(digit)) &
                             placesSeeing(one) & placesSeeing(other);
    const std::optional<Cell> target = suspects.firstWhere(
        [&](Cell cell) { return colouring_.tints(cell).front().colour != one.tint.colour; });
    if (!target) return false;
    const CellSet pair{one.cell, other.cell};
    if (board_.places(colouring_.tints(*target).front().digit).intersects(pair)) return false;
    found_.strike(digit, *target, coloured_);
    return commitBothColours(one.tint.colour, pair, kCellAndPeersNames);
  }

  // An uncoloured cell sees a digit in both colours. That counts only if no other pair decides.
  void layTraps(Node one, Node other) {
    for (Cell cell : (placesSeeing(one) & placesSeeing(other)) - coloured_) {
      trapped_ |= cell;
      trappedDigit_[cell] = one.tint.digit;
    }
  }

  bool springTraps() {
    CellSet trappers;
    for (Cell cell : trapped_) {
      found_.strike(trappedDigit_[cell], cell, coloured_);
      trappers |= colouring_.cells(trappedDigit_[cell]) & peers(cell);
    }
    return trapped_.any() && commitBothColours(lastColour(), trappers, kTrapNames);
  }

  // A cell with a candidate of each colour has no room for others.
  bool fullCells() {
    const CellSet crowded = colouring_.cellsWithTwo() - board_.bivalueCells();
    for (Cell cell : crowded) {
      const Tints& tints = colouring_.tints(cell);
      found_.keepOnly({tints.front().digit, tints.back().digit}, cell, coloured_);
    }
    return crowded.any() && commitBothColours(lastColour(), crowded, kFullCellNames);
  }

  CellSet placesSeeing(Node node) const {
    return board_.places(node.tint.digit) & peers(node.cell);
  }

  // Which colour is shown violet when the rule itself prefers neither.
  Colour lastColour() const {
    const Tints& tints = colouring_.tints(coloured_.last());
    return tints.size() == 2 ? tints.back().colour : Colour::kFirst;
  }

  // Strikes a false colour, one candidate to a cell.
  bool refute(Colour colour, CellSet culprits, NamesView names) {
    for (Cell cell : coloured_) {
      const Tints& tints = colouring_.tints(cell);
      const auto* const tint = std::ranges::find(tints, colour, &Tint::colour);
      if (tint != tints.end()) found_.strike(tint->digit, cell, coloured_);
    }
    return commit(opposite(colour), culprits, names);
  }

  bool commitBothColours(Colour violet, CellSet culprits, NamesView names) {
    for (Cell cell : coloured_) {
      if (const std::optional<Digit> digit = shownDigit(cell, violet)) found_.colour(cell, *digit);
    }
    return commit(opposite(violet), culprits, names);
  }

  bool commit(Colour highlighted, CellSet culprits, NamesView names) {
    for (Cell cell : coloured_) {
      if (const std::optional<Digit> digit = shownDigit(cell, highlighted)) {
        found_.highlight(cell, *digit);
      }
    }
    found_.mark(culprits, CellCode::kSecondSet);
    return found_.commit(names);
  }

  // The cell's candidate of this colour; of two, the later.
  std::optional<Digit> shownDigit(Cell cell, Colour colour) const {
    std::optional<Digit> digit;
    for (Tint tint : colouring_.tints(cell)) {
      if (tint.colour == colour) digit = tint.digit;
    }
    return digit;
  }

  const Board& board_;
  const MedusaColouring& colouring_;
  CellSet coloured_;
  Recorder& found_;
  CellSet trapped_;
  PerCell<Digit> trappedDigit_;
};

}  // namespace

void findMedusa(const Board& board, Recorder& found) {
  for (Digit digit : kDigits) {
    const ConjugateGraph graph(board, digit);
    if (!graph.linked().intersects(board.bivalueCells())) continue;
    const Clusters clusters = graph.clusters();
    for (const Cluster& cluster : clusters) {
      if (clusters.size() > 1 && !cluster.cells().intersects(board.bivalueCells())) continue;
      const MedusaColouring colouring(board, digit, cluster);
      if (Rules(board, colouring, found).apply()) return;
    }
  }
}

}  // namespace qelvani::elementary
