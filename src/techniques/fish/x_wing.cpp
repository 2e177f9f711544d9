// X-wings. One line has a digit in just two places, on two cover lines. If a second line has it
// only on those too, the two lines use up both and the rest of them (*) loses it.
//
//   . x . | . x .       . x . | . x .       . x . | . x .
//   ------+------       ------+------       ------+------
//   . * . | . * .       . . . | . * .       . . . | . * .
//   . x . | . x .       . x . | f x f       . x . | f . f
//       plain               finned           degenerate
//
// The second line may have fins (f) in one box. Either a fin is true or the X-wing is, so the cover
// lines lose the digit within that box.

#include "techniques/fish/fish.h"

namespace qelvani::fish {
namespace {

constexpr int kMaxParts = 9;

enum class Form { kPlain, kFinned, kDegenerate };

struct Variant {
  Form form;
  int fewestPlaces;  // Of the second line.
  int mostPlaces;
  NamesView names;
};

constexpr std::array<Variant, 3> kVariants = {{
    {Form::kPlain, 2, 2, {"二链列鱼 (p44)", "X-Wing "}},
    {Form::kFinned, 3, 4, {"二链列外鳍鱼 (p51)", "Finned X-Wing "}},
    {Form::kDegenerate, 2, 3, {"二链列外鳍退化鱼 (p55-3) ", "Finned X-Wing "}},
}};

// `pair` and `second` are the places of the two lines.
void strikeCovers(const Variant& variant, Orientation orientation, Digit digit, CellSet pair,
                  CellSet second, Recorder& found) {
  const CellSet covers =
      orientation.crossLine(pair.first()).cells() | orientation.crossLine(pair.last()).cells();
  const CellSet corners = second & covers;
  const CellSet fins = second - covers;
  const bool degenerate = variant.form == Form::kDegenerate;
  if (corners.size() != (degenerate ? 1 : 2)) return;

  CellSet targets = covers - pair - second;
  if (fins.any()) {
    const CellSet missingCorner = (orientation.line(second.first()).cells() & covers) - corners;
    const std::optional<House> finBox = sharedBox(fins | missingCorner);
    if (!finBox) return;
    targets &= finBox->cells();
  }

  const Cell farEnd = degenerate ? fins.first() : corners.last();
  const InlineVector<Cell, 4> cause = {pair.first(), pair.last(), corners.first(), farEnd};
  if (!found.strike(digit, targets, cause)) return;
  found.highlight(fins, digit);
  found.link(pair.first(), pair.last(), digit);
  found.link(corners.first(), farEnd, digit);
  found.commit(variant.names);
}

void findForDigit(const Board& board, Orientation orientation, Digit digit, Recorder& found) {
  // A line that loses a place during this pass waits for the next run.
  const CellSet before = board.places(digit);
  const auto intact = [&](House line) {
    return board.places(digit, line) == (before & line.cells());
  };
  std::array<HouseSet, 10> linesByCount{};
  for (House line : orientation.lines()) linesByCount[board.places(digit, line).size()] |= line;

  for (House first : linesByCount[2]) {
    for (const Variant& variant : kVariants) {
      HouseSet seconds = linesByCount[variant.fewestPlaces] | linesByCount[variant.mostPlaces];
      if (variant.form == Form::kPlain) seconds = seconds.after(first);
      for (House second : seconds - first) {
        if (!intact(first) || !intact(second)) continue;
        strikeCovers(variant, orientation, digit, board.places(digit, first),
                     board.places(digit, second), found);
      }
    }
  }
}

}  // namespace

void findXWings(const Board& board, Recorder& found) {
  found.limitParts(kMaxParts);
  for (Orientation orientation : kOrientations) {
    for (Digit digit : kDigits) findForDigit(board, orientation, digit, found);
  }
}

}  // namespace qelvani::fish
