#pragma once

#include "techniques/module.h"

// Techniques that rely on the puzzle having one solution.
//
// A set of cells without a given is a deadly pattern if its digits could be rearranged with every
// row, column and box keeping the same digits: that would be a second solution. So whatever would
// complete a deadly pattern is false.
//
// For each role in a pattern a search takes the first cell that fits, and as a rule tries no other.
namespace qelvani::uniqueness {

// Rectangles and loops of two digits.
void findUniqueRectangle(const Board& board, Recorder& found);
void findRectangleVariants(const Board& board, Recorder& found);
void findConjugateRectangles(const Board& board, Recorder& found);
void findPlacedDigitRectangles(const Board& board, Recorder& found);
void findUniqueLoop(const Board& board, Recorder& found);
void findConjugateCornerLoop(const Board& board, Recorder& found);

// Patterns of three digits or more.
void findPairedLines(const Board& board, Recorder& found);
void findSixCellRectangle(const Board& board, Recorder& found);
void findThreeDigitRectangle(const Board& board, Recorder& found);
void findConjugateSixCellRectangle(const Board& board, Recorder& found);
void findBorescoperPattern(const Board& board, Recorder& found);
void findCrossingLines(const Board& board, Recorder& found);

// Rectangles with corners that are already solved.
void findAvoidableRectangle(const Board& board, Recorder& found);
void findForcingAvoidableRectangle(const Board& board, Recorder& found);
void findBoxAvoidableRectangle(const Board& board, Recorder& found);

// Boards that are all but a bivalue universal grave.
void findGraveByCounts(const Board& board, Recorder& found);
void findGraveAlongLine(const Board& board, Recorder& found);

// Patterns that are read off the filled cells.
void findBivalueDeadlyPattern(const Board& board, Recorder& found);
void findReverseRectangle(const Board& board, Recorder& found);
void findReversePath(const Board& board, Recorder& found);
void findSymmetricPlacement(const Board& board, Recorder& found);
void findLockedQiuPattern(const Board& board, Recorder& found);
void findDualQiuPattern(const Board& board, Recorder& found);
void findClueCover(const Board& board, Recorder& found);

// Nearly full houses, in which an unknown digit can be followed from cell to cell.
void findUnknownCoverFromLine(const Board& board, Recorder& found);
void findUnknownCoverFromBox(const Board& board, Recorder& found);

}  // namespace qelvani::uniqueness
