// The trivalue hub. Each digit of a cell {a, b, c} forces the far cell of a conjugate pair, and
// whichever it is, the bivalue target {a, b} is not b.
//
//   a -- a ==== a   the target
//   b -- b ==== b   the rival, which sees the target
//   c -- c ==== c   sees {c, e} and {c, e, f} on one line, so the second of them, the relay, is f
//
// The relay's f is a or b, and forces through one more pair the target to a or the rival to b.

#include "techniques/chains/chains.h"
#include "techniques/chains/closure.h"

namespace qelvani::chains {
namespace {

struct Hub {
  Cell cell;
  Step toTarget;
  Step toRival;
  Step third;
  Cell bivalue;
  Cell relay;
  Step closing;
};

// Visits the conjugate pairs that a digit in the cell forces, until the visitor returns false.
template <typename Visit>
bool forEachBranch(const StaticLinks& links, Cell cell, Digit digit, CellSet used,
                   CellSet returnCell, Visit visit) {
  const StepRules rules{.ways = kHouseLinksOnly, .returnCell = returnCell};
  return forEachExtension(links, {cell, digit}, used, rules, visit);
}

// Fills in the bivalue cell, the relay and the closing branch, if there are such.
bool closeThirdBranch(const StaticLinks& links, Hub& hub, CellSet used) {
  const Board& board = links.board();
  const ChainEnd end = hub.third.end();
  for (Cell bivalue : (board.bivalueCells() & board.places(end.digit) & end.sight) - used) {
    const std::optional<House> line = sharedLine({bivalue, end.cell});
    if (!line) continue;
    const DigitSet pair = board.candidates(bivalue);
    const CellSet relays =
        (board.trivalueCells() & board.cellsWithAll(pair) & line->cells()) - used;
    if (relays.empty()) continue;

    hub.bivalue = bivalue;
    hub.relay = relays.first();
    const Digit digit = (board.candidates(hub.relay) - pair).first();
    if (digit != hub.toTarget.digit && digit != hub.toRival.digit) continue;
    const Node goal{(digit == hub.toTarget.digit ? hub.toTarget : hub.toRival).far.cells};
    const bool missed = forEachBranch(links, hub.relay, digit, used | bivalue | hub.relay,
                                      goal.first(), [&](const Step& step) {
                                        hub.closing = step;
                                        return step.far != goal;
                                      });
    if (!missed) return true;
  }
  return false;
}

// Fills in all that follows the first branch, if the pattern can be completed.
bool complete(const StaticLinks& links, Hub& hub) {
  const Board& board = links.board();
  const Cell target = hub.toTarget.far.first();
  const DigitSet pair = board.candidates(target);
  if (pair.size() != 2 || !pair.within(board.candidates(hub.cell))) return false;
  const Digit rivalDigit = (pair - hub.toTarget.digit).first();
  const Digit thirdDigit = (board.candidates(hub.cell) - pair).first();

  const CellSet afterFirst = setOf(hub.toTarget.cells()) | hub.cell;
  return !forEachBranch(links, hub.cell, rivalDigit, afterFirst, {}, [&](const Step& toRival) {
    if (!sees(toRival.far.first(), target)) return true;
    hub.toRival = toRival;
    const CellSet afterSecond = afterFirst | setOf(toRival.cells());
    return forEachBranch(links, hub.cell, thirdDigit, afterSecond, {}, [&](const Step& third) {
      hub.third = third;
      return !closeThirdBranch(links, hub, afterSecond | setOf(third.cells()));
    });
  });
}

void record(const Hub& hub, Recorder& found) {
  CellList cause{hub.cell};
  for (const Step& branch : {hub.toTarget, hub.toRival, hub.third}) {
    cause.append(branch.cells());
    showStep(branch, found);
  }
  cause.append({hub.bivalue, hub.relay});
  cause.append(hub.closing.cells());
  found.highlightCandidates({hub.cell, hub.bivalue, hub.relay});
  found.mark(hub.cell, CellCode::kSecondSet);
  found.link(hub.third.far.first(), hub.relay, hub.third.digit);
  showStep(hub.closing, found);
  found.strike(hub.toRival.digit, hub.toTarget.far.first(), cause);
  found.commit();
}

}  // namespace

void findTrivalueHub(const Board& board, Recorder& found) {
  const StaticLinks links = StaticLinks::plain(board);
  for (Cell cell : board.trivalueCells()) {
    for (Digit digit : board.candidates(cell)) {
      Hub hub{cell};
      const bool missed = forEachBranch(links, cell, digit, cell, {}, [&](const Step& toTarget) {
        hub.toTarget = toTarget;
        return !complete(links, hub);
      });
      if (!missed) return record(hub, found);
    }
  }
}

}  // namespace qelvani::chains
