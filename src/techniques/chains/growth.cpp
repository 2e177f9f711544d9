/*
 * Grows chains depth first from a pattern, one step for each level, and passes the ends that fit a
 * level's tests to closeChain(). A single Chain is shared by the whole descent: a step is pushed,
 * tested, grown further and popped again, so every push needs its pop. The two-sided searches
 * first lengthen the side of end A, then swap the ends' places and let grow() go on from end B.
 */
#include "techniques/chains/growth.h"

#include "techniques/chains/closure.h"

namespace qelvani::chains {
namespace {

EntryFit entryFit(const Chain& chain, Fit rule) {
  if (rule == Fit::kFirstStep) return EntryFit::firstStep(chain.end.reach);
  EntryFit fit = EntryFit::strict(chain.end.reach);
  if (rule == Fit::kPlain) fit.single = chain.end.reach == Reach::kAll;
  // Reads the first step, so this rule may only be used once the chain has one.
  if (rule == Fit::kPlainByFirstEnd) fit.single = chain.steps().front().far.reach == Reach::kAll;
  return fit;
}

CellSet returnCell(const Chain& chain, Return rule) {
  const bool open = chain.start().allowsReturn && rule != Return::kNever &&
                    (chain.endA.reach == Reach::kAll || rule == Return::kOnAnotherDigit);
  // An empty set keeps every chain cell barred. Otherwise the step rules let a switch or house
  // link land on the cell of end A.
  return open ? chain.endA.cell : CellSet();
}

bool closesOnReturn(const Chain& chain, const Step& step, Return rule) {
  const bool atFullReach = step.far.reach == Reach::kAll;
  switch (rule) {
    case Return::kBySwitch:
      return step.way == Way::kSwitch;
    case Return::kBySwitchOrAtFullReach:
      return step.way == Way::kSwitch || atFullReach;
    case Return::kOnAnotherDigit:
      return step.digit != chain.endA.digit && atFullReach;
    default:
      return rule == Return::kAlways;
  }
}

bool reachesThroughOneHouse(Reach reach) {
  return reach == Reach::kBox || reach == Reach::kRow || reach == Reach::kColumn;
}

// The closure that the test offers for these two ends, if any.
std::optional<Closure> closureFor(EndTest test, const ChainEnd& start, const ChainEnd& end) {
  const bool inSight = sees(start.cell, end.cell);
  if (start.digit == end.digit) {
    if (test == EndTest::kLoop && inSight) return Closure::kLoopInHouse;
    // These ends needn't see each other, as the digit is struck from cells that see both. Two
    // different digits only count within a shared house.
    if (test == EndTest::kCommonDigit) return Closure::kCommonDigit;
  } else if (inSight) {
    if (test == EndTest::kCrossedDigits ||
        (test == EndTest::kCrossedDigitsFromWideStart && !reachesThroughOneHouse(start.reach)) ||
        (test == EndTest::kCrossedDigitsInColumn && columnOf(start.cell) == columnOf(end.cell))) {
      return Closure::kCrossedDigits;
    }
  }
  return std::nullopt;
}

// A quick test that spares most last steps: on any digit but that of end A, a chain closes only in
// a house of end A.
bool mayClose(const Step& step, const ChainEnd& start) {
  return step.digit == start.digit || sightOf(start.cell, Reach::kAll).contains(step.far.last());
}

}  // namespace

void ChainSearch::testEnd(const Chain& chain, const Level& level) {
  for (EndTest test : level.tests) {
    const std::optional<Closure> closure = closureFor(test, chain.endA, chain.end);
    // Asked again before each closure, since the one before may have met the level's limit.
    if (closure && !isDone(level)) closeChain(board_, chain, *closure, found_);
  }
}

void ChainSearch::grow(const ChainStart& start, Levels levels) {
  Chain chain(start);
  grow(chain, levels);
}

void ChainSearch::grow(Chain& chain, Levels levels) {
  if (levels.empty() || isDone(levels.front())) return;
  const Level& level = levels.front();
  // A copy, because push() overwrites chain.end while the extensions from this end are still being
  // visited.
  const ChainEnd from = chain.end;
  const bool isLast = levels.size() == 1;
  const StepRules rules{level.ways, entryFit(chain, level.fit), returnCell(chain, level.returns)};
  forEachExtension(links_, from, chain.cells(), rules, [&](const Step& step) {
    // Only the last level can skip such a step, since on earlier levels it may still lead to an
    // end that closes.
    if (isLast && !mayClose(step, chain.endA)) return true;
    chain.push(step);
    if (chain.end.cell != chain.endA.cell) {
      testEnd(chain, level);
      if (!isLast && !isDone(level)) grow(chain, levels.subspan(1));
    } else if (closesOnReturn(chain, step, level.returns)) {
      // Coming back on the start's own digit proves it true whether or not it was assumed. Another
      // digit makes a loop. Neither chain is grown further.
      const bool sameDigit = step.digit == chain.endA.digit;
      closeChain(board_, chain, sameDigit ? Closure::kForcedStart : Closure::kLoopInCell, found_);
    }
    chain.pop();
    return !isDone(level);
  });
}

void ChainSearch::growBothSides(Chain& chain, const ChainEnd& from, const Level& atEndB,
                                Levels levels) {
  const StepRules rules{.fit = EntryFit::strict(from.reach)};
  forEachExtension(links_, from, chain.cells(), rules, [&](const Step& step) {
    chain.push(step);
    // push() has put the new end on the growing side, so it is moved to end A and end B takes its
    // place for grow(). pop() doesn't restore endA, but each round sets it anew.
    chain.endA = chain.end;
    chain.end = chain.start().endB;
    testEnd(chain, atEndB);
    grow(chain, levels);
    chain.pop();
    return !found_.full();
  });
}

void ChainSearch::growBothSides(const ChainStart& start, Levels levels) {
  Chain chain(start);
  growBothSides(chain, start.endA, {.tests = {EndTest::kCommonDigit}}, levels);
}

void ChainSearch::growBothSidesFurther(const ChainStart& start, Levels levels) {
  const Reach reach = start.endA.reach;
  const StepRules rules{.ways = kHouseLinksOnly,
                        .fit = {.row = reach == Reach::kAll || reach == Reach::kBoxOrRow,
                                .column = reach == Reach::kAll || reach == Reach::kBoxOrColumn}};
  Chain chain(start);
  forEachExtension(links_, start.endA, chain.cells(), rules, [&](const Step& step) {
    // The second step on this side leaves from a single cell only, so links into a group are
    // passed over.
    if (step.far.isGroup()) return true;
    chain.push(step);
    growBothSides(chain, {step.far.last(), step.digit, step.far.reach},
                  {.tests = {EndTest::kCommonDigit, EndTest::kCrossedDigits}}, levels);
    chain.pop();
    return !found_.full();
  });
}

}  // namespace qelvani::chains
