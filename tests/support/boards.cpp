/*
 * Turns short texts into boards, and findings back into short texts that tests can compare.
 * boardOf gathers the leading position and the words after it into one Position and starts it only
 * at the end, while boardWith and withCellsMoved strike candidates on a board that already exists.
 * The functions that make text from marks walk the grid in the order of kCells, so equal patterns
 * give equal strings.
 */
#include "support/boards.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/text_file.h"
#include "teaching/singles.h"
#include "techniques/registry.h"

namespace qelvani::test {
namespace {

// Reads "r1c2...": characters 1 and 3 are the row and the column. A word that is too short makes
// at() throw.
Cell cellNamed(std::string_view word) { return Cell::at(word.at(1) - '0', word.at(3) - '0'); }

void keepCandidates(std::string_view word, std::vector<Candidate>& struck) {
  // Drops the five characters "r1c2{" and the closing brace: "r1c2{134}" has nine characters, so
  // three are taken from position 5.
  const DigitSet kept = digits(word.substr(5, word.size() - 6));
  for (Digit digit : ~kept) struck.push_back({cellNamed(word), digit});
}

// For "5@127/-/...", row 1 keeps columns 1, 2 and 7, and row 2 keeps none. The complement spans
// the whole grid, so rows that the word leaves out lose the digit as well.
void keepPlaces(std::string_view word, std::vector<Candidate>& struck) {
  CellSet kept;
  int row = 1;
  for (char c : word.substr(2)) {
    if (c == '/') {
      ++row;
    } else if (c != '-') {
      kept |= Cell::at(row, c - '0');
    }
  }
  for (Cell cell : ~kept) struck.push_back({cell, Digit(word[0] - '0')});
}

}  // namespace

Board boardOf(std::string_view text) {
  // The words begin at the first 'r' or at the digit just before the first '@'. A missing mark
  // gives a huge number, even after the subtraction, so size() wins if neither is there.
  const std::size_t firstOwn = std::min({text.find('r'), text.find('@') - 1, text.size()});
  tools::Position position;
  if (!tools::words(text.substr(0, firstOwn)).empty()) {
    position = tools::parsePosition(text.substr(0, firstOwn));
  }
  for (std::string_view word : tools::words(text.substr(firstOwn))) {
    // The second character tells a places word from a cell word, and the fifth then tells
    // candidates, given and placed value apart.
    if (word.at(1) == '@') {
      keepPlaces(word, position.struck);
    } else if (word.at(4) == '{') {
      keepCandidates(word, position.struck);
    } else {
      (word[4] == ':' ? position.givens : position.values)[cellNamed(word)] =
          Digit(word.at(5) - '0');
    }
  }
  return position.start().board();
}

Board boardWith(std::initializer_list<Places> confined, std::string_view narrowed) {
  Board board = boardOf(narrowed);
  for (const Places& places : confined) {
    board.strike(Digit(places.digit), places.house.cells() - cells(places.ids));
  }
  return board;
}

Board withCellsMoved(const Board& board, Cell (*where)(Cell)) {
  Grid values;
  for (Cell cell : kCells) values[where(cell)] = board.value(cell);
  Board result(values);
  for (Cell cell : kCells) {
    // The values alone would bring back candidates struck earlier, so each digit the old cell
    // lacks is struck from its new one. This needs a one-to-one mapping, or cells would overwrite
    // each other.
    for (Digit digit : ~board.candidates(cell)) result.strike(digit, where(cell));
  }
  return result;
}

Board afterSingles(Board board) {
  // Each search sees the board as the last placement left it, so singles that a placement opens
  // are found too.
  while (const std::optional<Single> single = findSingle(board)) {
    board.place(single->cell, single->digit);
  }
  return board;
}

Finding run(std::string_view module, Board board, Arguments arguments) {
  const Module* found = findModule(module);
  if (!found) throw tools::InputError(fmt::format("there is no module {}", module));
  SolveMemory memory;
  return found->run(board, arguments, memory);
}

CellSet cells(std::string_view ids) {
  CellSet set;
  for (std::string_view id : tools::words(ids)) set |= Cell::fromId(tools::number(id));
  return set;
}

DigitSet digits(std::string_view values) {
  DigitSet set;
  for (char value : values) set |= Digit(value - '0');
  return set;
}

std::string struck(const Finding& finding) { return tools::toText(finding.struck()); }

std::string struck(const Part& part) { return struck(Finding{{part}}); }

std::string pattern(const Part& part) {
  std::vector<Candidate> highlighted;
  for (Cell cell : kCells) {
    for (Digit digit : part.marks[cell].digits) highlighted.push_back({cell, digit});
  }
  return tools::toText(highlighted);
}

std::string links(const Part& part) {
  std::vector<std::string> texts;
  for (const Link& link : part.links) {
    texts.push_back(fmt::format("{}-{}:{}", link.from.id(), link.to.id(), link.digit.value()));
  }
  return fmt::format("{}", fmt::join(texts, " "));
}

std::string ids(const CellList& list) {
  std::vector<int> numbers;
  for (Cell cell : list) numbers.push_back(cell.id());
  return fmt::format("{}", fmt::join(numbers, " "));
}

CellSet cellsCoded(const Part& part, CellCode code) {
  return kCells.where([&](Cell cell) { return part.marks[cell].code == code; });
}

CellSet cellsClassed(const Part& part, ColourClass colourClass) {
  return kCells.where([&](Cell cell) { return part.marks[cell].colourClass == colourClass; });
}

bool strikes(const Finding& finding, int candidate) {
  return std::ranges::count(finding.struck(), candidate, tools::codeOf) > 0;
}

}  // namespace qelvani::test
