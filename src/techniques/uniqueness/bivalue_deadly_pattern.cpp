// Deadly patterns that are all but bivalue throughout: a loop of four cells continued by a second
// pair of digits, and two lines of a chute whose filled cells would match.

#include "techniques/uniqueness/reverse_loops.h"
#include "techniques/uniqueness/uniqueness.h"
#include "techniques/uniqueness/vocabulary.h"

namespace qelvani::uniqueness {
namespace {

constexpr std::string_view kEnglishName = "Bi-value Deadly Pattern ";

//   ab ab |    |        The two right cells are the only places of z in their box or on their cross
//   ------+----+---     line. If one were b, the other would be z, and the eight cells deadly.
//   ab .  | az | z+
//   .  ab | az | z+
bool tryEightCells(const Board& board, Orientation view, Cell first, Recorder& found) {
  const CellSet twins = twinsOf(board, first);
  const auto second = (twins & view.segment(first)).after(first).firstIfAny();
  const auto upper = (twins & view.crossBeyondBox(first)).firstIfAny();
  if (!second || !upper) return false;
  const auto lower =
      (twins & view.crossCells(*second) & (boxCells(*upper) - view.segment(*upper))).firstIfAny();
  if (!lower) return false;

  const DigitSet pair = board.candidates(first);
  const CellSet onward = view.lineBeyondBox(*upper);
  for (Cell link : board.bivalueCells() & board.cellsWithOneOf(pair) & onward) {
    const Cell lowerLink = view.corner(*lower, link);
    if (board.candidates(lowerLink) != board.candidates(link)) continue;
    const Digit z = (board.candidates(link) - pair).first();
    for (Cell end : board.places(z) & (onward - boxCells(link))) {
      const Cell lowerEnd = view.corner(*lower, end);
      const CellSet ends{end, lowerEnd};
      if (board.places(z, view.crossLine(end)) != ends && board.places(z, boxOf(end)) != ends) {
        continue;
      }
      if (found.strike(pair - board.candidates(link), ends,
                       {first, *second, *upper, *lower, link, lowerLink, end, lowerEnd})) {
        found.highlight(ends, z);
        return found.commit({"双值格致命类型(6格) (p326)", kEnglishName});
      }
    }
  }
  return false;
}

//   V | U | .     a full line
//   U | A | V     If * were u, the two lower lines would have the same three digits on the same
//   A | V | *     three cross lines, and could exchange all their other digits.
bool tryTwelveCells(const Board& board, House fullLine, Recorder& found) {
  if (board.emptyCells(fullLine).any()) return false;
  const House longer = siblingLines(fullLine).first();
  const House shorter = siblingLines(fullLine).last();
  const CellSet three = board.filledCells(longer);
  const CellSet two = board.filledCells(shorter);
  if (three.size() != 3 || two.size() != 2 || aloneInBox(three) != three) return false;
  const Cell near = two.first();
  const Cell far = two.last();
  const CellSet rest = three - facing(longer, near) - facing(longer, far);
  if (rest.size() != 1 || facing(longer, near) != three.first()) return false;

  const DigitSet ofShorter = board.valuesIn(two);
  const DigitSet overThem = board.valuesIn(three - rest);
  const DigitSet unmatched = ofShorter ^ overThem;
  if (unmatched.size() != 2 ||
      board.valuesIn({facing(fullLine, near), facing(fullLine, far)}) != unmatched ||
      !board.valuesIn(rest).within(unmatched)) {
    return false;
  }
  return found.strike(unmatched - board.valuesIn(rest), facing(shorter, rest.first()),
                      board.emptyCells(longer) | board.emptyCells(shorter)) &&
         found.commit({"双值格致命类型(12格) (p327)", kEnglishName});
}

}  // namespace

void findBivalueDeadlyPattern(const Board& board, Recorder& found) {
  for (Cell first : board.bivalueCells()) {
    for (Orientation view : kOrientations) {
      if (tryEightCells(board, view, first, found)) return;
    }
  }
  for (House line : kLines) {
    if (tryTwelveCells(board, line, found)) return;
  }
  if (!tryReverseLoop(board, found)) tryMultiPathReverseLoop(board, found);
}

}  // namespace qelvani::uniqueness
