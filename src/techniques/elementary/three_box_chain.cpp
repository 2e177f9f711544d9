// The three-box line chain. If the target were x, the two bivalue cells of its line would be y and
// z, the relay w and the flank v, which leaves the hub nothing.
//
//   xy (start) . . | xz (second) . . | yzw (relay) xwv (hub)  * (target)
//   .          . . | .           . . | .           xv (flank) .

#include "techniques/elementary/elementary.h"
#include "techniques/elementary/lookups.h"

namespace qelvani::elementary {
namespace {

bool tryChain(const Board& board, House line, Cell start, Digit struck, Recorder& found) {
  const CellSet beyondStart = line.cells() - boxCells(start);
  const Digit own = board.otherDigit(start, struck);
  const std::optional<Cell> second = (beyondStart & bivalues(board, struck, own)).firstIfAny();
  if (!second) return false;

  const DigitSet forced{own, board.otherDigit(*second, struck)};
  const CellSet segment = beyondStart - boxOf(*second).cells();
  const std::optional<Cell> relay = (segment & trivalues(board, forced, struck)).firstIfAny();
  if (!relay) return false;

  const Digit relayed = board.otherDigit(*relay, forced);
  const std::optional<Cell> hub =
      (segment & trivalues(board, {struck, relayed}, forced)).firstIfAny();
  if (!hub) return false;

  const CellSet offLine = boxOf(*hub).cells() - segment;
  const std::optional<Cell> flank =
      (offLine & bivalues(board, board.candidates(*hub) - relayed)).firstIfAny();
  if (!flank) return false;

  const CellList pattern{start, *second, *relay, *hub, *flank};
  if (!found.strike(struck, segment - setOf(pattern), pattern)) return false;
  found.highlightCandidates(setOf(pattern), struck);
  return found.commit();
}

}  // namespace

void findThreeBoxChain(const Board& board, Recorder& found) {
  for (House line : kLines) {
    const CellSet pairs = board.bivalueCells() & line.cells();
    if (board.emptyCells(line).size() < 5 || pairs.size() < 2) continue;
    for (Cell start : boxOf(pairs.first()).cells() & pairs) {
      for (Digit struck : board.candidates(start)) {
        if (tryChain(board, line, start, struck, found)) return;
      }
    }
  }
}

}  // namespace qelvani::elementary
