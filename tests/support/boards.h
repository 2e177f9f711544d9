#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/position.h"
#include "techniques/module.h"

// Boards and findings written as short texts.
namespace qelvani::test {

// A board from words of any of these forms:
//
//   GIVENS [VALUES [RCD ...]]   a position as the audit reads it; if used, it comes first
//   r1c2{134}                   the cell keeps only these candidates
//   r1c2=5                      a value that was placed; r1c2:5 is a given
//   5@127/135/-/68/...          5 keeps only these columns in rows 1 to 9
//
// Cells that no word narrows keep every candidate that no value excludes.
Board boardOf(std::string_view text);

// The only places of a digit in a house.
struct Places {
  int digit;
  House house;
  std::string_view ids;
};
// The board of boardOf(narrowed), with digits confined to these places.
Board boardWith(std::initializer_list<Places> confined, std::string_view narrowed = "");

// The board with the value and candidates of each cell moved to where(cell). Values become givens.
Board withCellsMoved(const Board& board, Cell (*where)(Cell));

// The board once singles have run out.
Board afterSingles(Board board);

// Runs a module on a copy of the board, with nothing remembered.
Finding run(std::string_view module, Board board, Arguments arguments = {});

CellSet cells(std::string_view ids);       // "11 23"
DigitSet digits(std::string_view values);  // "137"

std::string struck(const Finding& finding);  // "115 235", in board order
std::string struck(const Part& part);        // The same
std::string pattern(const Part& part);       // The highlighted candidates, likewise
std::string links(const Part& part);         // "11-15:5 15-35:5"
std::string ids(const CellList& list);       // "23 11", in the list's order
CellSet cellsCoded(const Part& part, CellCode code);
CellSet cellsClassed(const Part& part, ColourClass colourClass);
bool strikes(const Finding& finding, int candidate);  // 115: row, column, digit

}  // namespace qelvani::test
