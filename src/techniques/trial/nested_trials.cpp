#include "techniques/trial/nested_trials.h"

#include <algorithm>
#include <span>

namespace qelvani::trial {
namespace {

constexpr int kEffortPerProbe = 5;

// Choice points are collected in batches, each for as many levels as it can serve. They belong to
// the search and not to a branch, so a level may run on one that an earlier branch collected. That
// can lose a solution, but never admits a false one.
class NestedSearch {
 public:
  explicit NestedSearch(const SearchPlan& plan) : plan_(plan) {}

  std::optional<SolvingLine> run(const Board& board) {
    collectBelow(0, board);
    if (!descend(0, TrialBoard(board))) return std::nullopt;
    return line_;
  }

 private:
  void collectBelow(int level, const Board& board) {
    const ChoicePoints points = plan_.collect(board, level, plan_.depth - level);
    std::ranges::copy(points, choices_.begin() + level);
    batchEnds_[level] = level + points.size();
  }

  // Tries both cells of the next level, if some batch has provided for it.
  bool descend(int level, const TrialBoard& board) {
    if (std::ranges::max(std::span(batchEnds_).first(level + 1)) <= level) return false;
    const ChoicePoint choice = choices_[level];
    const int placedAbove = line_.placements.size();
    for (Cell cell : choice.cells) {
      line_.placements.truncate(placedAbove);
      line_.tookSecondCell[level] = cell == choice.cells.back();
      TrialBoard branch = board;
      choose(branch, choice, cell);
      if (leadsToSolution(level + 1, branch)) return true;
    }
    return false;
  }

  // The levels above may have decided the cell since the choice point was collected.
  void choose(TrialBoard& branch, const ChoicePoint& choice, Cell cell) {
    if (branch.board().has(cell, choice.digit)) {
      line_.placements.push_back({cell, choice.digit});
      branch.assume({cell, choice.digit});
    } else if (plan_.revealsForcedDigits) {
      const CellSet forced = branch.board().placements(choice.digit) & choice.house.cells();
      if (forced.any()) line_.placements.push_back({forced.first(), choice.digit});
    }
  }

  bool leadsToSolution(int level, const TrialBoard& branch) {
    const Outcome outcome = branch.outcome();
    if (outcome == Outcome::kRefuted) return false;
    if (outcome == Outcome::kFilled && level >= plan_.firstLevelToFinish) return true;
    if (level == plan_.depth) return probe(branch);
    const bool endsABatch = std::ranges::count(std::span(batchEnds_).first(level), level) > 0;
    if (endsABatch) collectBelow(level, branch.board());
    return descend(level, branch);
  }

  bool probe(const TrialBoard& branch) {
    const ProbeResult result = plan_.probe(branch);
    line_.effort += kEffortPerProbe + result.removals;
    return result.solved;
  }

  const SearchPlan& plan_;
  // Both by level: the choice point of the level below it, and the deepest level that its latest
  // batch provided for.
  std::array<ChoicePoint, kMaxLevels> choices_{};
  std::array<int, kMaxLevels> batchEnds_{};
  SolvingLine line_;
};

}  // namespace

std::optional<SolvingLine> searchNested(const Board& board, const SearchPlan& plan) {
  return NestedSearch(plan).run(board);
}

}  // namespace qelvani::trial
