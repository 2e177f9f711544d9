/*
 * Defines the records that tables are turned into, the layouts that do it and the names of the
 * tables. A new member is not stored until it also gets a column in its layout, though the
 * defaulted comparison takes it in at once.
 */
#pragma once

#include <string>

#include "board/grid.h"
#include "tables/layout.h"

namespace qelvani {

// In bytes of GBK, so 30 Chinese characters.
inline constexpr int kTechniqueNameWidth = 60;

struct PuzzleRecord {
  int number = 0;
  std::string grade;
  int filledCount = 0;
  std::string highestTechnique;
  int givenCount = 0;
  int techniqueCount = 0;
  std::string page;
  std::string notedTechnique;
  std::string remark;
  bool current = false;
  Grid givens;
  Grid solution;
  int solved = 0;  // 1 while `solution` holds.

  bool operator==(const PuzzleRecord&) const = default;
};

// How the puzzle of the same number was last finished.
struct SolveRecord {
  bool current = false;
  int number = 0;
  int solved = 0;
  int givenCount = 0;
  // Kept in the "xy" fields, which hold the givens in a puzzle's table.
  PerCell<int> fillOrder;
  Grid solution;

  bool operator==(const SolveRecord&) const = default;
};

// The digits typed or clicked so far.
struct InputRecord {
  Grid digits;

  bool operator==(const InputRecord&) const = default;
};

const Layout<PuzzleRecord>& puzzleLayout();
const Layout<SolveRecord>& solveLayout();
const Layout<InputRecord>& inputLayout();

inline const std::string kInputTable = "表1";
inline const std::string kWorkingPuzzleTable = "表21";
inline const std::string kWorkingSolveTable = "表22";

}  // namespace qelvani
