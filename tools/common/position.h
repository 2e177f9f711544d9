#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "teaching/solve.h"

namespace qelvani::tools {

// A puzzle, perhaps in progress, as one line of text:
//
//   GIVENS [VALUES [RCD ...]]
//
// GIVENS and VALUES are 81 characters each, with 0 or . for an empty cell. Each RCD is a candidate
// already struck: row, column, digit.
struct Position {
  std::string label;  // GIVENS as it was read.
  Grid givens;
  Grid values;
  std::vector<Candidate> struck;

  Solve start() const;
};

Position parsePosition(std::string_view line);
std::vector<Position> readPositions(const std::filesystem::path& file);
// The line that sets up this board again.
std::string toPositionLine(const Board& board);

// "115 235": candidates as row, column and digit.
std::vector<Candidate> parseCandidates(std::string_view text);
std::string toText(const std::vector<Candidate>& candidates);
constexpr int codeOf(Candidate candidate) {
  return candidate.cell.id() * 10 + candidate.digit.value();
}
// What the first board has and the second lacks, in board order.
std::vector<Candidate> lostCandidates(const Board& before, const Board& after);

}  // namespace qelvani::tools
