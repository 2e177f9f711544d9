#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "library/banks.h"
#include "library/records.h"

namespace qelvani {

// What the techniques used on a puzzle say about it.
struct Grading {
  std::string grade;
  int techniqueCount = 0;
  std::string highestTechnique;
};

// The records of one bank. At most one puzzle is current, and the solve record of its number, if
// there is one, is current with it.
struct Collection {
  std::vector<PuzzleRecord> puzzles;
  std::vector<SolveRecord> solves;

  std::optional<int> currentIndex() const;
  const PuzzleRecord* currentPuzzle() const;
  const SolveRecord* currentSolve() const;
  bool usesNumber(int number) const;
  // The bank whose range of numbers holds all the puzzles, of which there must be one.
  const Bank* bankByNumbers() const;

  // An index past either end means that end.
  void choose(int index);
  // With no current puzzle, both go to the last.
  void stepBack();
  void stepForward();

  // Adds an unsolved puzzle, and makes it current.
  void append(int number, const Grid& givens);
  // The puzzle before it becomes current, or else the one after.
  void removeCurrent();
  // Takes the puzzle's solve record along.
  void renumber(int index, int number);

  // These change the current puzzle, if there is one. A board that disagrees with its givens is
  // some other puzzle's, and nothing is stored of it.
  void storeSolution(const Board& board, const PerCell<int>& fillOrder, const Grading& grading);
  void storeUnfinished(const Board& board, int filledCount, const Grading& grading);
  void discardSolution();
  void setGivens(const Grid& givens);

  bool operator==(const Collection&) const = default;
};

}  // namespace qelvani
