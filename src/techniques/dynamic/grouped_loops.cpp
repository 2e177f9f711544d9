// Grouped loops through three alternatives: a cell's candidates, or a digit's places in a line.
// They grow over the static links.
//
//    first --1--2-- fork --3--4-- second      Steps 1 to 4 lead from the first alternative to rule
//                    |                        out the second. Steps 5 and 6 lead from the third to
//    third --5--6----'                        rule out the fork, where step 2 ended.
//
// So the fork is true exactly when the first alternative is, and the weak links of steps 1 and 2
// strike. The others do only if the fork, the node entered by step 3 and the closing end exclude
// one another, for then each of these is true with one alternative alone.

#include <algorithm>

#include "techniques/chains/closure.h"
#include "techniques/dynamic/dynamic.h"
#include "techniques/dynamic/pivots.h"

namespace qelvani::dynamic {
namespace {

using namespace chains;

constexpr std::string_view kEnglishName = "Dynamic Grouped Continuous Loop2";

// Indices into the steps of a loop.
constexpr std::size_t kIntoFork = 1;
constexpr std::size_t kOutOfFork = 2;
constexpr std::size_t kIntoTurn = 3;
constexpr std::size_t kOutOfTurn = 4;

struct Pivot : ChainStart {
  std::array<Candidate, 3> alternatives;

  Pivot(Cell cell, const std::array<Digit, 3>& digits)
      : alternatives{{{cell, digits[0]}, {cell, digits[1]}, {cell, digits[2]}}} {
    endB = {.cell = cell, .digit = digits[0], .canSwitch = false};
    cells = {cell};
    names = {"单元动态环(p279) ", kEnglishName};
  }
  explicit Pivot(const ThreePlaces& places)
      : alternatives{{{places.first, places.digit},
                      {places.second, places.digit},
                      {places.third, places.digit}}} {
    endB = {places.first, places.digit, reachAcross(places.line)};
    cells = places.cells();
    names = {"区域动态环(p279+) ", kEnglishName};
  }

  bool isCell() const { return cells.size() == 1; }

  // The cell of the alternative that step 4 rules out: the one that step 5 does not start from.
  Cell ruledOutIn(const Chain& chain) const {
    const Cell restart = chain.steps()[kOutOfTurn].from.cell;
    return alternatives[restart == alternatives[1].cell ? 2 : 1].cell;
  }

  // Shows the steps too, since the two lines that leave the pivot are drawn first.
  void show(const Chain& chain, Recorder& found) const override {
    const std::span<const Step> steps = chain.steps();
    for (Candidate each : alternatives) found.highlight(each.cell, each.digit);
    found.mark(setOf(cells), isCell() ? CellCode::kSecondSet : CellCode::kSingledOut);
    const Step& restart = steps[kOutOfTurn];
    for (const Step& step : {steps.front(), restart}) {
      if (step.way == Way::kSwitch) continue;
      found.link(step.from.cell, step.entered.first(), step.from.digit);
    }

    showStrongLink(steps.front(), found);
    for (const Step& step : steps.subspan(1, kIntoTurn)) showStep(step, found);
    const ChainEnd turn = steps[kIntoTurn].end();
    found.link(turn.cell, ruledOutIn(chain), turn.digit);
    showStrongLink(restart, found);
    for (const Step& step : steps.subspan(kOutOfTurn + 1)) showStep(step, found);
  }
};

class LoopSearch {
 public:
  LoopSearch(const StaticLinks& links, const Board& board, const Pivot& pivot, Recorder& found)
      : links_(links), board_(board), pivot_(pivot), found_(found), chain_(pivot) {}

  void run() {
    if (!found_.full()) growToFork();
  }

 private:
  // Takes each step from the chain's end in turn, until the recorder is full.
  template <typename Visit>
  void forEachStep(const StepRules& rules, Visit visit) {
    const ChainEnd from = chain_.end;
    forEachExtension(links_, from, chain_.cells(), rules, [&](const Step& step) {
      chain_.push(step);
      visit(step);
      chain_.pop();
      return !found_.full();
    });
  }
  StepRules anyStep() const { return {.fit = EntryFit::strict(chain_.end.reach)}; }

  void growToFork() {
    forEachStep(anyStep(), [&](const Step&) {
      forEachStep(anyStep(), [&](const Step&) {
        chain_.endA = chain_.end;
        StepRules rules = anyStep();
        // Where the stem has nothing to strike, only a house link can lead to a loop that has.
        rules.ways.switches = rules.ways.bivalueCells = stemCanStrike();
        forEachStep(rules, [&](const Step&) { growToTurn(); });
      });
    });
  }

  bool stemCanStrike() const {
    return std::ranges::any_of(chain_.steps().first(kOutOfFork), [&](const Step& step) {
      if (step.way == Way::kSwitch) {
        return !board_.candidates(step.from.cell).within({step.from.digit, step.digit});
      }
      const CellSet between = (step.from.sight & step.entered.sight()) - chain_.cells();
      return board_.places(step.from.digit).intersects(between);
    });
  }

  void growToTurn() {
    const Candidate second = pivot_.alternatives[1];
    const Candidate third = pivot_.alternatives[2];
    // From a line's places, the first step that ends on their digit, wherever it does, lets the
    // later ones be entered through any house.
    const bool widens = !pivot_.isCell() && chain_.end.reach != Reach::kAll;
    StepRules rules = anyStep();
    rules.wantedDigits = {second.digit, third.digit};
    if (!widens) rules.wantedCells = peers(second.cell) | peers(third.cell);
    forEachStep(rules, [&](const Step& step) {
      if (widens) rules.fit = {};
      if (step.digit == second.digit && chain_.end.sight.contains(second.cell)) {
        growFromTurn(third);
      } else if (step.digit == third.digit && chain_.end.sight.contains(third.cell)) {
        growFromTurn(second);
      }
    });
  }

  void growFromTurn(Candidate restart) {
    const bool canSwitch = !pivot_.isCell() && chain_.end.canSwitch;
    chain_.end = {restart.cell, restart.digit, Reach::kAll, canSwitch};
    growBackToFork();
  }

  void growBackToFork() {
    const ChainEnd fork = chain_.endA;
    const bool isLastStep = chain_.steps().size() > kOutOfTurn;
    StepRules rules = anyStep();
    if (fork.reach == Reach::kAll) rules.returnCell = fork.cell;
    if (isLastStep) {
      rules.wantedDigits = links_.board().candidatesIn(rules.returnCell) | fork.digit;
      rules.wantedCells = sightOf(fork.cell, Reach::kAll);
    }
    forEachStep(rules, [&](const Step& step) {
      if (chain_.end.cell == fork.cell) {
        if (step.digit != fork.digit) close(Closure::kLoopInCell);
        return;
      }
      if (step.digit == fork.digit && isContinuousLoop(chain_, Closure::kLoopInHouse)) {
        close(Closure::kLoopInHouse);
      }
      if (!isLastStep && !found_.full()) growBackToFork();
    });
  }

  void close(Closure closure) {
    for (const Step& step : chain_.steps().first(kOutOfFork)) {
      strikeWeakLink(board_, chain_, step, found_);
    }
    if (closure == Closure::kLoopInHouse) strikeBeyondFork();
    if (!found_.hasStrikes()) return;
    pivot_.show(chain_, found_);
    if (closure == Closure::kLoopInHouse) {
      found_.link(chain_.end.cell, chain_.endA.cell, chain_.endA.digit);
    }
    commitWithSuffix(pivot_.names, suffixOf(closure), found_);
  }

  // Only if one house holds the fork, the node entered by step 3 and the closing end.
  void strikeBeyondFork() {
    const std::span<const Step> steps = chain_.steps();
    const Step& out = steps[kOutOfFork];
    if (out.way == Way::kSwitch || out.way == Way::kBivalue) return;
    const CellSet nodes =
        steps[kIntoFork].far.cellSet() | out.entered.cellSet() | steps.back().far.cellSet();
    if (sharedHouses(nodes).empty()) return;

    found_.strike(out.digit, commonPeers(nodes) - chain_.cells(), chain_);
    strikeWeakLink(board_, chain_, steps[kIntoTurn], found_);
    strikeAtTurn();
    for (const Step& step : steps.subspan(kOutOfTurn)) strikeWeakLink(board_, chain_, step, found_);
  }

  // The weak link from step 4 back to the pivot. A pivot cell strikes only through the houses by
  // which step 5 can leave it.
  void strikeAtTurn() {
    const Step& restart = chain_.steps()[kOutOfTurn];
    if (restart.way == Way::kSwitch) return;
    const ChainEnd turn = chain_.steps()[kIntoTurn].end();
    const Reach reach = pivot_.isCell() ? restart.entered.reach : Reach::kAll;
    const CellSet between = turn.sight & sightOf(pivot_.ruledOutIn(chain_), reach);
    found_.strike(turn.digit, between - chain_.cells(), chain_);
  }

  const StaticLinks& links_;
  const Board& board_;
  const Pivot& pivot_;
  Recorder& found_;
  Chain chain_;  // Its end A is the fork.
};

}  // namespace

void findGroupedCellLoops(const Board& board, Recorder& found) {
  const StaticLinks links = StaticLinks::grouped(board);
  forEachPivotCell(links.board(), 3, found, [&](Cell cell) {
    for (const auto& digits : rotationsOf(links.board().candidates(cell))) {
      LoopSearch(links, board, Pivot(cell, digits), found).run();
    }
  });
}

void findGroupedRegionLoops(const Board& board, Recorder& found) {
  const StaticLinks links = StaticLinks::grouped(board);
  forEachThreePlaces(links.board(), found, [&](const ThreePlaces& places) {
    LoopSearch(links, board, Pivot(places), found).run();
  });
}

}  // namespace qelvani::dynamic
