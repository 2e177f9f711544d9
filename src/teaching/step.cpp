/*
 * Advances a solve by one step, or runs its singles as far as they go. nextStep first asks
 * builtInStep, which checks for an end, then strikes a pending digit or places a single; only when
 * that gives nothing does walkList try the listed techniques. The first technique with a finding
 * stops the walk and is recorded in the list. quickSolve uses the same propagation and singles but
 * does not walk the list.
 */
#include "teaching/step.h"

#include <algorithm>

#include "teaching/singles.h"

namespace qelvani {
namespace {

bool isNearlyFull(const Board& board) { return board.emptyCells().size() <= 2; }

std::optional<Step> endOf(const Board& board) {
  if (board.deadCells().any()) return Contradiction{board.deadCells()};
  if (board.emptyCells().any()) return std::nullopt;
  if (isSolution(board.values())) return Completion{};
  return Contradiction{};
}

std::optional<Step> propagateOrPlace(Solve& solve) {
  // The pending digit must leave its peers first, since a single found among stale candidates
  // could clash with it.
  if (const std::optional<Propagation> propagation = solve.propagatePending()) return *propagation;
  const std::optional<Single> single = findSingle(solve.board());
  if (!single) return std::nullopt;
  solve.placeSingle(*single);
  return *single;
}

// The wholly empty houses in which every digit has two places, or every digit three.
CellSet graveCells(const Board& board) {
  return cellsOf(kHouses.where([&](House house) {
    const auto everyDigitHas = [&](int count) {
      return std::ranges::all_of(
          kDigits, [&](Digit digit) { return board.places(digit, house).size() == count; });
    };
    return house.cells().within(board.emptyCells()) && (everyDigitHas(2) || everyDigitHas(3));
  }));
}

}  // namespace

void prepareStep(Solve& solve, const Grid& byHand) {
  // Counted before the user's digits go in: with four cells empty and two typed, no dead cell is
  // filled this time.
  const bool nearlyFull = isNearlyFull(solve.board());
  solve.takeOver(byHand);
  if (nearlyFull) solve.fillDeadCell();
}

std::optional<Step> builtInStep(Solve& solve) {
  if (std::optional<Step> end = endOf(solve.board())) return end;
  return propagateOrPlace(solve);
}

Step walkList(Solve& solve, TechniqueList& list, const WalkObserver& beforeRow) {
  for (const auto& [index, module] : list.walk()) {
    const TechniqueRow& row = list.rows()[index];
    if (!row.runs()) continue;
    if (beforeRow) beforeRow(row);
    solve.setHinted(std::nullopt);
    const std::optional<Arguments> arguments = row.arguments();
    if (!module || !arguments) continue;
    Finding finding = solve.apply(*module, *arguments);
    if (finding.empty()) continue;
    list.recordFind(index);
    return TechniqueFind{index, std::move(finding)};
  }
  return EndOfList{list.firstMissingOrder(), graveCells(solve.board())};
}

Step nextStep(Solve& solve, TechniqueList& list, const WalkObserver& beforeRow) {
  if (std::optional<Step> step = builtInStep(solve)) return std::move(*step);
  return walkList(solve, list, beforeRow);
}

std::optional<Step> quickSolve(Solve& solve) {
  do {
    if (isNearlyFull(solve.board())) solve.fillDeadCell();
  } while (propagateOrPlace(solve));
  solve.setHinted(std::nullopt);
  std::optional<Step> end = endOf(solve.board());
  // Cells filled by hand or as dead cells were not counted, so the count is set to the number of
  // filled cells before solving goes on.
  if (!end) solve.recount();
  return end;
}

}  // namespace qelvani
