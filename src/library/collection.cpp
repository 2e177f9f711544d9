/*
 * Keeps a bank's puzzles and their solve records in step. The two lists are linked by number
 * alone, and choose moves the current flags in both, so appending and removing end with a call to
 * it. The methods that store or change something then work on whichever puzzle is flagged.
 * Pointers handed out reach into the vectors and may not survive a later append or removal.
 */
#include "library/collection.h"

#include <algorithm>

namespace qelvani {
namespace {

template <typename Records>
auto* currentOf(Records& records) {
  const auto record = std::ranges::find_if(records, [](auto& each) { return each.current; });
  return record == records.end() ? nullptr : &*record;
}

SolveRecord* solveNumbered(std::vector<SolveRecord>& solves, int number) {
  const auto record = std::ranges::find(solves, number, &SolveRecord::number);
  return record == solves.end() ? nullptr : &*record;
}

void grade(PuzzleRecord& puzzle, int filledCount, const Grading& grading) {
  puzzle.grade = grading.grade;
  puzzle.techniqueCount = grading.techniqueCount;
  puzzle.highestTechnique = grading.highestTechnique;
  puzzle.filledCount = filledCount;
}

}  // namespace

std::optional<int> Collection::currentIndex() const {
  const PuzzleRecord* puzzle = currentPuzzle();
  return puzzle ? std::optional<int>(puzzle - puzzles.data()) : std::nullopt;
}

const PuzzleRecord* Collection::currentPuzzle() const { return currentOf(puzzles); }

const SolveRecord* Collection::currentSolve() const { return currentOf(solves); }

// Both lists are checked, as a solve record may exist without a puzzle of its number.
bool Collection::usesNumber(int number) const {
  return std::ranges::count(puzzles, number, &PuzzleRecord::number) > 0 ||
         std::ranges::count(solves, number, &SolveRecord::number) > 0;
}

const Bank* Collection::bankByNumbers() const {
  // all_of holds for an empty list, so without this line the first bank would be the answer.
  if (puzzles.empty()) return nullptr;
  const auto bank = std::ranges::find_if(kBanks, [&](const Bank& each) {
    return std::ranges::all_of(puzzles, [&](auto& puzzle) { return each.holds(puzzle.number); });
  });
  return bank == kBanks.end() ? nullptr : &*bank;
}

void Collection::choose(int index) {
  for (PuzzleRecord& puzzle : puzzles) puzzle.current = false;
  for (SolveRecord& solve : solves) solve.current = false;
  // clamp needs an upper bound no smaller than the lower one, which an empty list cannot give.
  if (puzzles.empty()) return;
  PuzzleRecord& chosen = puzzles[std::clamp<int>(index, 0, puzzles.size() - 1)];
  chosen.current = true;
  if (SolveRecord* solve = solveNumbered(solves, chosen.number)) solve->current = true;
}

// With five puzzles and none current this asks for index 4, and stepForward for 6, which choose
// brings down to 4.
void Collection::stepBack() { choose(currentIndex().value_or(puzzles.size()) - 1); }

void Collection::stepForward() { choose(currentIndex().value_or(puzzles.size()) + 1); }

void Collection::append(int number, const Grid& givens) {
  const int count = filledCells(givens).size();
  puzzles.push_back({.number = number,
                     .grade = "未解",
                     .filledCount = count,
                     .givenCount = count,
                     .givens = givens});
  solves.push_back({.number = number});
  // Only now are both records there for choose to flag.
  choose(static_cast<int>(puzzles.size()) - 1);
}

void Collection::removeCurrent() {
  const std::optional<int> index = currentIndex();
  if (!index) return;
  const int number = puzzles[*index].number;
  puzzles.erase(puzzles.begin() + *index);
  std::erase_if(solves, [&](const SolveRecord& solve) { return solve.number == number; });
  // Removing index 0 asks for -1, which choose raises to 0, by then the puzzle that followed.
  choose(*index - 1);
}

void Collection::renumber(int index, int number) {
  // Must come first, as the record is found by the puzzle's old number.
  if (SolveRecord* solve = solveNumbered(solves, puzzles[index].number)) solve->number = number;
  puzzles[index].number = number;
}

void Collection::storeSolution(const Board& board, const PerCell<int>& fillOrder,
                               const Grading& grading) {
  PuzzleRecord* puzzle = currentOf(puzzles);
  if (!puzzle || !extends(board.values(), puzzle->givens)) return;
  grade(*puzzle, Cell::kCount, grading);
  // Counted again because setGivens replaces the givens without updating the count.
  puzzle->givenCount = filledCells(puzzle->givens).size();
  puzzle->solution = board.values();
  puzzle->solved = 1;

  SolveRecord* solve = solveNumbered(solves, puzzle->number);
  // Adding may move the solve records, but puzzle points into the other vector and stays valid.
  if (!solve) solve = &solves.emplace_back();
  *solve = {.current = true,
            .number = puzzle->number,
            .solved = 1,
            .givenCount = puzzle->givenCount,
            .fillOrder = fillOrder,
            .solution = board.values()};
}

void Collection::storeUnfinished(const Board& board, int filledCount, const Grading& grading) {
  PuzzleRecord* puzzle = currentOf(puzzles);
  if (puzzle && extends(board.values(), puzzle->givens)) grade(*puzzle, filledCount, grading);
}

void Collection::discardSolution() {
  if (PuzzleRecord* puzzle = currentOf(puzzles)) {
    puzzle->solution = {};
    puzzle->solved = 0;
  }
}

void Collection::setGivens(const Grid& givens) {
  PuzzleRecord* puzzle = currentOf(puzzles);
  // Givens that are the same keep their solution; for new ones it no longer applies and is
  // dropped.
  if (!puzzle || puzzle->givens == givens) return;
  puzzle->givens = givens;
  discardSolution();
}

}  // namespace qelvani
