// Gurth's symmetrical placement. If turning or mirroring the grid, and giving each digit a fixed
// partner in its place, leaves the filled cells as they are, it leaves the one solution as it is
// too. So a cell that does not move holds a digit that is its own partner.
//
// Two layouts are known. A letter stands for a digit, and a dot for an empty cell.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

using Layout = std::array<std::string_view, 9>;

constexpr std::string_view kEnglishName = "Gurth's Symmetrical Placement";

// A half turn exchanges a with b, c with d, e with f and g with h.
constexpr Layout kHalfTurn = {
    ".hegdc..f",  //
    "....hf.eg",  //
    "f..a.ed.h",  //
    "b..h.d..c",  //
    "c.......d",  //
    "d..c.g..a",  //
    "g.cf.b..e",  //
    "hf.eg....",  //
    "e..dchfg.",  //
};

// The main diagonal mirrors d onto e, f onto g and h onto i. The others are their own partners.
constexpr Layout kMirror = {
    "a...d...b",  //
    ".b...fc..",  //
    "..ci...a.",  //
    "..h...bgi",  //
    "e.....dch",  //
    ".g....efa",  //
    ".c.beda..",  //
    "..afcg.b.",  //
    "b..hia..c",  //
};

// Whether the filled cells are just those of the layout, with a digit of its own for each letter.
bool fits(const Board& board, Orientation view, const Layout& layout) {
  std::array<CellSet, Digit::kCount> groups;
  for (Cell cell : kCells) {
    const char letter = layout[view.line(cell).number() - 1][view.crossLine(cell).number() - 1];
    if ((letter == '.') != board.isEmpty(cell)) return false;
    if (letter != '.') groups[letter - 'a'] |= cell;
  }
  return std::ranges::all_of(groups, [&](CellSet group) {
    return group.empty() || group == board.placements(*board.value(group.first()));
  });
}

}  // namespace

void findSymmetricPlacement(const Board& board, Recorder& found) {
  constexpr Cell kCentre = Cell::at(5, 5);
  if (std::ranges::any_of(kOrientations, [&](auto view) { return fits(board, view, kHalfTurn); })) {
    const DigitSet unpaired = ~board.valuesIn(kCells);
    found.keepOnly(unpaired, kCentre, {kCentre});
    found.highlight(kCentre, unpaired);
    found.commit({"宇宙法-对称翻转 (p336)", kEnglishName});
  } else if (fits(board, Orientation::rows(), kMirror)) {
    const DigitSet unpaired = board.valuesIn({Cell::at(1, 1), Cell::at(2, 2), Cell::at(3, 3)});
    const CellSet diagonal{Cell::at(4, 4), kCentre, Cell::at(6, 6)};
    const CellSet box = boxCells(kCentre);
    found.keepOnly(unpaired, diagonal, box);
    found.strike(unpaired, box - diagonal, box);
    found.highlight(diagonal, unpaired);
    found.commit({"宇宙法-轴对称 (p337)", kEnglishName}, box);
  }
}

}  // namespace qelvani::uniqueness
