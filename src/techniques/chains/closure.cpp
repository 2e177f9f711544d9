/*
 * Turns a closed chain into strikes and, if there are some, into a drawn and named result.
 * closeChain() leads: it strikes by the closure it is given, stops if that yields nothing, and
 * otherwise has the start draw its pattern, adds the steps and commits. Both loop closures go
 * through the start's strikeLoop(), which a pattern may override with the help of the loop
 * functions here. Strikes and drawings gather in one recorder, so they must precede the commit.
 */
#include "techniques/chains/closure.h"

#include <string>

namespace qelvani::chains {
namespace {

// The digit leaves every cell off the chain that sees both ends.
void strikeBetweenEnds(const Chain& chain, Recorder& found) {
  found.strike(chain.endA.digit, (chain.endA.sight & chain.end.sight) - chain.cells(), chain);
}

// A cell where a loop switches digit keeps only those two, unless it is down to two already.
void clearSwitchCell(const Board& board, const Chain& chain, Cell cell, DigitSet digits,
                     Recorder& found) {
  if (board.candidateCount(cell) > 2) found.keepOnly(digits, cell, chain);
}

bool isPatternGroup(Reach reach) {
  return reach == Reach::kBoxOrRow || reach == Reach::kBoxOrColumn;
}

// Whether the single cell at one end loses the digit of the other end.
bool loses(const ChainEnd& single, const ChainEnd& other, Crossing crossing) {
  if (single.reach != Reach::kAll) return false;
  if (other.reach == Reach::kAll) return true;
  if (boxOf(single.cell) != boxOf(other.cell)) return false;
  // Under kNotToGroups the other end must reach through its box and one line. Under the other
  // rules only an end without its box is turned away.
  return crossing == Crossing::kNotToGroups ? isPatternGroup(other.reach)
                                            : other.reach != Reach::kRowOrColumn;
}

void strikeCrossedDigits(const Chain& chain, Recorder& found) {
  const ChainEnd& start = chain.endA;
  const ChainEnd& end = chain.end;
  const Crossing crossing = chain.start().crossing;
  // With subset digits 4 and 6, an end on 4 or 6 strikes nothing, while an end on 8 can drive 8
  // out of the start cell.
  if (crossing == Crossing::kNever || chain.start().subsetDigits.contains(end.digit)) return;
  // The end cell is left alone: the subset holds the start's digit, but not necessarily in this
  // very cell.
  if (crossing == Crossing::kStartCellOnly) {
    const bool bothSingle = start.reach == Reach::kAll && end.reach == Reach::kAll;
    if (bothSingle || boxOf(start.cell) == boxOf(end.cell)) {
      found.strike(end.digit, start.cell, chain);
    }
    return;
  }
  // With 3 at the start and 7 at the end, the start cell loses 7 and the end cell loses 3, each
  // judged by itself.
  if (loses(start, end, crossing)) found.strike(end.digit, start.cell, chain);
  if (loses(end, start, crossing)) found.strike(start.digit, end.cell, chain);
}

}  // namespace

// Sight is tested both ways because an end may see through fewer houses than its cell has.
bool endsSeeEachOther(const Chain& chain) {
  return chain.end.sight.contains(chain.endA.cell) && chain.endA.sight.contains(chain.end.cell);
}

bool isContinuousLoop(const Chain& chain, Closure closure) {
  if (closure == Closure::kLoopInCell) return true;
  if (!endsSeeEachOther(chain) || chain.endA.reach == Reach::kRowOrColumn) return false;
  // One house must serve both ends: an end that reaches through its row alone can't close the loop
  // through a box, even if the box holds both cells.
  return std::ranges::any_of(housesOf(chain.endA.cell), [&](House house) {
    return house.contains(chain.end.cell) && allows(chain.endA.reach, house.kind()) &&
           (chain.end.reach == Reach::kAll || chain.end.reach == reachThrough(house.kind()));
  });
}

void strikeWeakLink(const Board& board, const Chain& chain, const Step& step, Recorder& found) {
  if (step.way == Way::kSwitch) {
    // If a loop switches from 2 to 5 in a cell with 2, 5 and 8, one of the two is true there, so 8
    // goes.
    clearSwitchCell(board, chain, step.from.cell, {step.from.digit, step.digit}, found);
  } else {
    found.strike(step.from.digit, (step.from.sight & step.entered.sight()) - chain.cells(), chain);
  }
}

void strikeAlongLoop(const Board& board, const Chain& chain, Closure closure, Recorder& found) {
  for (const Step& step : chain.steps()) strikeWeakLink(board, chain, step, found);
  // The closing link is no step, so the loop above misses it. It lies inside the start cell or
  // between the two ends.
  if (closure == Closure::kLoopInCell) {
    clearSwitchCell(board, chain, chain.endA.cell, {chain.end.digit, chain.endA.digit}, found);
  } else {
    strikeBetweenEnds(chain, found);
  }
}

NamesView ChainStart::strikeLoop(const Board& board, const Chain& chain, Closure closure,
                                 Recorder& found) const {
  if (isContinuousLoop(chain, closure)) strikeAlongLoop(board, chain, closure, found);
  return suffixOf(closure);
}

NamesView suffixOf(Closure closure) {
  switch (closure) {
    case Closure::kForcedStart:
      return {"(不连续环2)", "(DN Loop 2)"};
    case Closure::kLoopInCell:
      return {"(连续环1)", "(DN Loop 1)"};
    case Closure::kCommonDigit:
      return {"(双强链)", "(Turbot Fish)"};
    case Closure::kCrossedDigits:
      return {"(不连续环1)", "(DN Loop 1)"};
    case Closure::kLoopInHouse:
      return {"(连续环2)", "(DN Loop 1)"};
  }
  return {};
}

void showStep(const Step& step, Recorder& found) {
  if (step.way != Way::kSwitch) found.link(step.from.cell, step.entered.first(), step.from.digit);
  showStrongLink(step, found);
}

void showStrongLink(const Step& step, Recorder& found) {
  if (step.way == Way::kBivalue) {
    found.highlight(step.far.first(), step.from.digit);
    found.mark(step.far.first(), CellCode::kBivalue);
  }
  // A bivalue step lists its cell once, so no link is drawn for it. Two single nodes give one
  // link.
  found.highlight(setOf(step.cells()), step.digit);
  linkInOrder(step.cells(), step.digit, found);
}

bool commitWithSuffix(NamesView names, NamesView suffix, Recorder& found) {
  return found.commit({std::string(names.chinese).append(suffix.chinese),
                       std::string(names.english).append(suffix.english)});
}

bool closeChain(const Board& board, const Chain& chain, Closure closure, Recorder& found) {
  if (found.full()) return false;
  NamesView suffix = suffixOf(closure);
  if (closure == Closure::kForcedStart) {
    found.keepOnly(chain.endA.digit, chain.endA.cell, chain);
  } else if (closure == Closure::kCommonDigit) {
    strikeBetweenEnds(chain, found);
  } else if (closure == Closure::kCrossedDigits) {
    strikeCrossedDigits(chain, found);
  } else {
    suffix = chain.start().strikeLoop(board, chain, closure, found);
  }
  // Leaves before anything is drawn, so a closure that rules nothing out commits nothing.
  if (!found.hasStrikes()) return false;

  chain.start().show(chain, found);
  for (const Step& step : chain.steps()) showStep(step, found);
  if (closure == Closure::kLoopInHouse) {
    found.link(chain.end.cell, chain.endA.cell, chain.endA.digit);
  }
  return commitWithSuffix(chain.start().names, suffix, found);
}

}  // namespace qelvani::chains
