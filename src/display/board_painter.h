#pragma once

#include "board/board.h"
#include "display/display.h"

// The strokes that all painters are made of.
namespace qelvani {

// The board with nothing brought out: black values, givens on grey, blue candidates.
void paintBoard(BoardView& view, const Board& board);
// Only the squares of these cells.
void paintCandidates(BoardView& view, const Board& board, CellSet cells);
// Only the values of these cells. An empty cell keeps its ink.
void paintValues(BoardView& view, const Board& board, CellSet cells);
// The givens and values in the keypad, which is locked.
void paintKeypad(Keypad& keypad, const Board& board);
// The givens of a puzzle record in the keypad, with 0 for an empty cell.
void fillKeypad(Keypad& keypad, const Grid& digits);

void showValue(BoardView& view, Cell cell, Digit digit, Style style);
void inkValues(BoardView& view, CellSet cells, Colour ink);
void hideSquares(BoardView& view, CellSet cells, DigitSet digits = kDigits);
// Shows the digits in their squares, whether they are candidates or not.
void showSquares(BoardView& view, CellSet cells, DigitSet digits, Style style);
// These two leave blank squares as they are, and hidden ones hidden.
void styleSquares(BoardView& view, CellSet cells, DigitSet digits, Style style);
void shadeSquares(BoardView& view, CellSet cells, DigitSet digits, Colour paper);

// Paints a pattern cell by its code. Pattern digits stay as they are in the cells of a set.
void paintCellCode(BoardView& view, const Board& board, Cell cell, CellCode code);
// Colours a square. One that holds no candidate becomes a patch of the colour.
void floodSquare(BoardView& view, const Board& board, Candidate square, Colour colour);
// Numbers the cells in order, each in its first unused square.
void numberRoute(Display& display, const CellList& route);

}  // namespace qelvani
