/*
 * Combines one cross line from each third of the grid, in both orientations, and sorts the lines
 * that meet them by how many of the three are filled there. BaseCandidates then sifts one chute of
 * such a triple for cells off the cross lines, and basesAmong pairs cells that share a segment.
 */
#include "techniques/exotic/cross_triple.h"

namespace qelvani::exotic {
namespace {

struct CrossLine {
  House house;
  HouseSet filledAt;
};

InlineVector<CrossLine, 3> usableCrossLines(const Board& board, Orientation way, int crossChute) {
  InlineVector<CrossLine, 3> usable;
  for (House crossLine : way.transposed().chuteLines(crossChute)) {
    const CellSet filled = board.filledCells() & crossLine.cells();
    if (filled.size() < 2 || filled.size() > 4) continue;
    if (!meetsThreeBoxes(board.emptyCells(crossLine))) continue;
    usable.push_back({crossLine, linesMeeting(way, filled)});
  }
  return usable;
}

}  // namespace

std::optional<int> CrossTriple::freeChute() const {
  HouseSet taken = way.chuteLines(chuteOfLine(fullLines.first()));
  if (const auto next = (fullLines - taken).firstIfAny())
    taken |= way.chuteLines(chuteOfLine(*next));
  const std::optional<House> line = (partialLines() - taken).firstIfAny();
  return line ? std::optional(chuteOfLine(*line)) : std::nullopt;
}

std::vector<CrossTriple> crossTriples(const Board& board) {
  std::vector<CrossTriple> triples;
  for (Orientation way : {Orientation::columns(), Orientation::rows()}) {
    const std::array thirds = {usableCrossLines(board, way, 1), usableCrossLines(board, way, 2),
                               usableCrossLines(board, way, 3)};
    for (const auto& [first, a] : thirds[0]) {
      for (const auto& [second, b] : thirds[1]) {
        for (const auto& [third, c] : thirds[2]) {
          // A line filled on two cross lines cancels out of odd; one filled on all three stays in,
          // so full is subtracted for the singles.
          const HouseSet full = a & b & c, odd = a ^ b ^ c;
          if (full.empty()) continue;
          const HouseSet crossLines = {first, second, third};
          const CellSet cells = cellsOf(crossLines);
          triples.push_back({way, crossLines, cells, cells & board.filledCells(), full,
                             (a | b | c) - odd, odd - full});
        }
      }
    }
  }
  return triples;
}

BaseCandidates::BaseCandidates(const Board& board, const CrossTriple& triple, int chute)
    : open(~board.valuesIn(triple.cover)) {
  // Without the test for open digits, a cell with one other candidate and no open digit would pass
  // as nearly pure.
  for (Cell cell : (triple.way.chuteCells(chute) & board.cellsWithAny(open)) - triple.cells) {
    const int strays = (board.candidates(cell) - open).size();
    if (strays <= 1) (strays == 0 ? pure : nearPure) |= cell;
  }
}

InlineVector<CellSet, 2> basesAmong(Orientation way, CellSet cells) {
  InlineVector<CellSet, 2> bases;
  // Five cells make at most two separate pairs, which is all that bases can hold.
  if (cells.size() > 5) return bases;
  for (Cell cell : cells) {
    const CellSet partner = cells.after(cell) & way.segment(cell);
    if (partner.any()) bases.push_back(partner | cell);
  }
  return bases;
}

}  // namespace qelvani::exotic
