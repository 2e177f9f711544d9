// The dual form of Qiu's deadly pattern: two lines and two cross lines that meet in an empty square
// of one box. Outside the square, two runs of cells lead from its digits on one line to those on
// the other. If the filled cells lie in one run, the lines can exchange their digits along the
// other, and so trade two digits of the square. If the cross lines can do so too, either one trade
// suffices or both together rearrange the square: a second solution.
//
// The filled cells of the lines do make one run. Those of the cross lines make two, and a candidate
// that would join these, or close one of them, is false. The diagrams lay the cross lines on their
// side, the square's box first. Capitals are filled cells, and * is that candidate's cell.

#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

struct Frame {
  House line;
  House sibling;
  Cell level;     // A filled cell of `line`, in the square's box, with a filled cell facing it.
  House shorter;  // The cross line with fewer filled cells.
  House longer;
  Digit ofShorter;  // Their values in the square's box, on the chute's third line.
  Digit ofLonger;

  CellSet box() const { return boxCells(level); }
};

//   Y | P Q | L *     Four filled cells against five. The last cell cannot be M or N;
//   P | M N | Q Y     the one is struck that does not stand beside L and Q on the third cross line.
std::optional<Candidate> closingOfFourAndFive(const Board& board, const Frame& frame) {
  const CellSet outside = board.filledCells(frame.shorter) - frame.box();
  const CellSet alone = aloneInBox(outside);
  if (alone.size() != 1) return std::nullopt;
  const CellSet two = outside - alone;
  const Cell facingAlone = facing(frame.longer, alone.first());
  const CellSet facingTwo{facing(frame.longer, two.first()), facing(frame.longer, two.last())};
  const auto fifth = placementIn(board, frame.ofShorter, frame.longer.cells() - facingAlone);
  if (!fifth || !sameBox(*fifth, facingAlone) ||
      !(facingTwo | facingAlone).within(board.filledCells()) ||
      !(board.valuesIn(facingAlone) | frame.ofLonger).within(board.valuesIn(two))) {
    return std::nullopt;
  }
  const Cell beside = Orientation::along(frame.line).corner(facingAlone, frame.level);
  const DigitSet missing = board.valuesIn(facingTwo) - board.valuesIn(beside);
  if (missing.size() != 1) return std::nullopt;
  return Candidate{facing(frame.shorter, *fifth), missing.first()};
}

//   Y | X . | *     Two filled cells against four. The last cell cannot be M or N;
//   X | M N | Y     the first of them is struck that the line has too.
std::optional<Candidate> closingOfTwoAndFour(const Board& board, const Frame& frame) {
  const auto second = placementIn(board, frame.ofLonger, frame.shorter.cells() - frame.box());
  if (!second) return std::nullopt;
  const auto open =
      placementIn(board, frame.ofShorter, frame.longer.cells() - frame.box() - boxCells(*second));
  const Cell facingSecond = facing(frame.longer, *second);
  const auto last =
      ((board.filledCells(frame.longer) & boxCells(*second)) - facingSecond).firstIfAny();
  if (!open || !last || board.isEmpty(facingSecond)) return std::nullopt;
  for (Cell cell : {facingSecond, *last}) {
    if (placementIn(board, *board.value(cell), frame.line.cells())) {
      return Candidate{facing(frame.shorter, *open), *board.value(cell)};
    }
  }
  return std::nullopt;
}

struct Form {
  int shorterCount;
  int longerCount;
  std::optional<Candidate> (*closing)(const Board&, const Frame&);
  std::string_view name;
};

constexpr Form kForms[] = {
    {4, 5, closingOfFourAndFive, "双淑芬致命结构 (p362)"},
    {2, 4, closingOfTwoAndFour, "双淑芬致命结构 (p363-1/2)"},
};

std::optional<Frame> frameAround(const Board& board, House line, House sibling, Cell level) {
  const Orientation view = Orientation::along(line);
  const HouseSet crossLines = siblingLines(view.crossLine(level));
  House shorter = crossLines.first();
  House longer = crossLines.last();
  if (board.filledCells(shorter).size() > board.filledCells(longer).size()) {
    std::swap(shorter, longer);
  }
  const House third = otherThan(sibling, siblingLines(line));
  const Cell onShorter = crossing(third, shorter);
  const Cell onLonger = crossing(third, longer);
  if ((board.filledCells() & boxCells(level) & cellsOf(crossLines)) !=
      CellSet{onShorter, onLonger}) {
    return std::nullopt;
  }
  return Frame{
      line, sibling, level, shorter, longer, *board.value(onShorter), *board.value(onLonger)};
}

bool tryFrame(const Board& board, const Frame& frame, Recorder& found) {
  for (const Form& form : kForms) {
    if (board.filledCells(frame.shorter).size() != form.shorterCount ||
        board.filledCells(frame.longer).size() != form.longerCount) {
      continue;
    }
    const std::optional<Candidate> closing = form.closing(board, frame);
    const CellSet pattern = cellsOf({frame.line, frame.sibling, frame.shorter, frame.longer});
    if (!closing || !found.strike(closing->digit, closing->cell, pattern)) return false;
    found.classify(pattern, ColourClass::kFirst);
    return found.commit({form.name, "Dual Qiu's Deadly Pattern"});
  }
  return false;
}

// Both lines have the same three digits, one in each box, and two of the three pairs stand level.
bool tryLine(const Board& board, House line, Recorder& found) {
  const CellSet filled = board.filledCells(line);
  if (filled.size() != 3 || aloneInBox(filled) != filled) return false;
  const auto sibling = siblingLines(line).firstWhere(
      [&](House other) { return board.filledCells(other).size() == 3; });
  if (!sibling) return false;
  const CellSet others = board.filledCells(*sibling);
  const CellSet level = filled.where([&](Cell c) { return others.contains(facing(*sibling, c)); });
  if (level.size() != 2 || aloneInBox(others) != others ||
      board.valuesIn(others) != board.valuesIn(filled)) {
    return false;
  }
  for (Cell cell : level) {
    const std::optional<Frame> frame = frameAround(board, line, *sibling, cell);
    if (frame && tryFrame(board, *frame, found)) return true;
  }
  return false;
}

}  // namespace

void findDualQiuPattern(const Board& board, Recorder& found) {
  for (House line : kLines) {
    if (tryLine(board, line, found)) return;
  }
}

}  // namespace qelvani::uniqueness
