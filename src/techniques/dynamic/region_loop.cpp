// The nested region loop: a loop through three places of a digit d, with a hidden pair in it.
//
// Unless d takes its last place, the hinge cannot hold it. The hinge's box has only two more places
// for d, and they are the only two for a digit e, so they then hold that pair. A further candidate
// of one of them, the exit, is false, and a short branch from there clears the last place. If d
// does take the last place, everything runs backwards: the exit holds that candidate, and the other
// cell e. Either way, one side of each weak link is true.

#include "techniques/dynamic/dynamic.h"
#include "techniques/dynamic/hinge.h"

namespace qelvani::dynamic {
namespace {

constexpr NamesView kNames{"区域嵌套动态环 (p278)", "Dynamic Grouped Continuous Loop"};

struct HiddenPair {
  CellSet cells;
  Digit partnerDigit;
};

std::optional<HiddenPair> pairBeside(const Board& board, const Hinge& hinge) {
  const House box = boxOf(hinge.cell);
  const CellSet cells = board.places(hinge.places.digit, box) - hinge.cell;
  if (cells.size() != 2 || box.cells().intersects(hinge.places.cells())) return std::nullopt;
  const DigitSet partners =
      kDigits.where([&](Digit digit) { return board.places(digit, box) == cells; });
  if (partners.empty()) return std::nullopt;
  return HiddenPair{cells, partners.last()};
}

// A strong link out of the exit, and at most one more step.
std::optional<Branch> growFromExit(const DynamicLinks& links, const Hinge& hinge,
                                   const HiddenPair& pair, Candidate exit) {
  static constexpr Level kOneStep[] = {{}};
  const Candidate last = hinge.lastPlace();
  const Candidate held{exit.cell, last.digit};
  for (const Step& step : stepsOutOf(links, held, exit.digit)) {
    Branch branch(held, hinge.lead.blocked() | hinge.cell | pair.cells);
    const bool arrives = step.far.cellSet() == last.cell;
    if (!arrives && step.far.cellSet().intersects(branch.blocked())) continue;
    branch.push(step);
    if (arrives) return branch;
    if (auto closed = growToTarget(links, branch, {4, kOneStep, Target{last}})) return closed;
  }
  return std::nullopt;
}

void strikeAlongBranch(const Branch& branch, Candidate last, const Figure& figure,
                       Recorder& found) {
  const Step& out = branch.steps().front();
  const Step& closing = branch.lastStep();
  if (branch.end().cell != last.cell) {
    if (closing.way == Way::kSwitch) found.keepOnly({out.digit, last.digit}, closing.entry, figure);
    return;
  }
  if (branch.length() == 2 && closing.isHouseLink() && out.way != Way::kBoxLink) {
    if (const auto line = sharedLine(out.far.cellSet() | closing.entered.cellSet())) {
      found.strike(out.digit, line->cells() - figure.cells(), figure);
    }
  }
  found.keepOnly({closing.digit, last.digit}, last.cell, figure);
}

void record(const Hinge& hinge, const HiddenPair& pair, const Branch& branch, Recorder& found) {
  const Candidate last = hinge.lastPlace();
  Figure figure = hinge.figure();
  figure.add(CellList{pair.cells.last(), pair.cells.first()}, last.digit);
  figure.add(pair.cells, pair.partnerDigit);
  figure.moveTo(hinge.cell).lineTo({pair.cells.first(), last.digit});
  for (const Step& step : branch.steps()) figure.follow(step);
  figure.lineTo(last);

  const Step& out = branch.steps().front();
  const DigitSet pairDigits{last.digit, pair.partnerDigit};
  found.keepOnly(pairDigits | out.digit, out.entry, figure);
  found.keepOnly(pairDigits, pair.cells - out.entry, figure);
  strikeAlongBranch(branch, last, figure, found);
  figure.commit(hinge.places.cells(), kNames, found);
}

void searchExits(const DynamicLinks& links, const Hinge& hinge, Recorder& found) {
  const Board& board = links.board();
  const std::optional<HiddenPair> pair = pairBeside(board, hinge);
  if (!pair) return;
  for (Cell exit : pair->cells) {
    for (Digit digit : board.candidates(exit) - board.candidatesIn(pair->cells - exit)) {
      const std::optional<Branch> branch = growFromExit(links, hinge, *pair, {exit, digit});
      if (branch) record(hinge, *pair, *branch, found);
      if (found.full()) return;
    }
  }
}

}  // namespace

void findNestedRegionLoops(const Board& board, Recorder& found) {
  found.limitParts(9);
  const DynamicLinks links(board);
  forEachThreePlaces(board, found, [&](const ThreePlaces& places) {
    forEachWeakHinge(links, places, found,
                     [&](const Hinge& hinge) { searchExits(links, hinge, found); });
  });
}

}  // namespace qelvani::dynamic
