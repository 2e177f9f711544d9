/*
 * Converts between lines of text and puzzle states. Reading checks the shape of each word before
 * converting it and reports bad input as an InputError, to which forEachLine adds the file and
 * line. Writing works back from a board: its givens, its values, then the candidates that the
 * values alone do not rule out.
 */
#include "common/position.h"

#include <fmt/format.h>

#include "common/text_file.h"

namespace qelvani::tools {
namespace {

Grid parseGrid(std::string_view text) {
  if (text.size() != Cell::kCount || text.find_first_not_of(".0123456789") != text.npos) {
    throw InputError("a grid is 81 characters, each a digit or a dot");
  }
  return gridFromText(text);
}

// "235" becomes row 2, column 3, digit 5. A zero is refused here, though a grid takes it as an
// empty cell.
Candidate parseCandidate(std::string_view text) {
  if (text.size() != 3 || text.find_first_not_of("123456789") != text.npos) {
    throw InputError(fmt::format("'{}' is not a row, a column and a digit", text));
  }
  return {Cell::at(text[0] - '0', text[1] - '0'), Digit(text[2] - '0')};
}

}  // namespace

Solve Position::start() const {
  Solve solve(givens);
  solve.takeOver(values);
  for (Candidate candidate : struck) solve.strike(candidate);
  return solve;
}

Position parsePosition(std::string_view line) {
  const std::vector<std::string_view> word = words(line);
  if (word.empty()) throw InputError("no givens");
  Position position{std::string(word[0]), parseGrid(word[0])};
  if (word.size() > 1) position.values = parseGrid(word[1]);
  // Only cells filled in both grids are compared, so the values may leave givens out but not
  // contradict them.
  for (Cell cell : filledCells(position.givens) & filledCells(position.values)) {
    if (position.givens[cell] != position.values[cell]) throw InputError("a value hides a given");
  }
  for (std::size_t i = 2; i < word.size(); ++i) position.struck.push_back(parseCandidate(word[i]));
  return position;
}

std::vector<Position> readPositions(const std::filesystem::path& file) {
  std::vector<Position> positions;
  forEachLine(file, [&](std::string_view line) { positions.push_back(parsePosition(line)); });
  return positions;
}

std::string toPositionLine(const Board& board) {
  Grid givens;
  for (Cell cell : board.givens()) givens[cell] = board.value(cell);
  // A fresh board built from the same values has the candidates that placement alone leaves. Those
  // that this board lacks were struck separately, and must be written out to restore the state.
  const std::vector<Candidate> struck = lostCandidates(Board(board.values()), board);
  return fmt::format("{} {}{}{}", qelvani::toText(givens), qelvani::toText(board.values()),
                     struck.empty() ? "" : " ", toText(struck));
}

std::vector<Candidate> parseCandidates(std::string_view text) {
  std::vector<Candidate> candidates;
  for (std::string_view word : words(text)) candidates.push_back(parseCandidate(word));
  return candidates;
}

std::string toText(const std::vector<Candidate>& candidates) {
  std::vector<int> codes;
  for (Candidate candidate : candidates) codes.push_back(codeOf(candidate));
  return fmt::format("{}", fmt::join(codes, " "));
}

std::vector<Candidate> lostCandidates(const Board& before, const Board& after) {
  std::vector<Candidate> lost;
  for (Cell cell : before.emptyCells()) {
    for (Digit digit : before.candidates(cell) - after.candidates(cell)) {
      lost.push_back({cell, digit});
    }
  }
  return lost;
}

}  // namespace qelvani::tools
