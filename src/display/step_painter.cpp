/*
 * Explains single steps of a solve through board colours, technique names and the legend. Steps
 * arrive either one by one, through paintPropagation and paintSingle, or as a Hint, whose type
 * paintHint uses to choose among largely the same explainers. Where no placed digit accounts for
 * an exclusion, the explainers ask Solve for the recorded cause. Painters here add to what the
 * display already shows, so the board has to be painted before them.
 */
#include "display/step_painter.h"

#include <fmt/format.h>

#include "board/text.h"
#include "display/board_painter.h"
#include "display/messages.h"
#include "teaching/overloaded.h"

namespace qelvani {
namespace {

std::string textOf(std::optional<Digit> digit) {
  // No digit gives an empty text, which leaves the swatch blank.
  return digit ? std::to_string(digit->value()) : std::string();
}

void describeBasicRule(Display& display, Digit digit) {
  display.technique = {"基本法则：", "(宫行列)直接摒除法", "1。Hidden Single Box/Row/Column"};
  Legend& legend = display.legend;
  legend.cause = {"已知数", textOf(digit), {kBlue, kWhite}};
  legend.effect = {"摒除数", textOf(digit), kStruckStyle};
  legend.related.text.clear();
  legend.related.style.paper = kPaleGrey;
}

void describeNakedSingle(Display& display, Digit digit, std::optional<Digit> related) {
  display.technique = {"入门技巧：", "唯一余数摒除法 (p11)", "3。英文名：Naked Single"};
  setNakedSingleLegend(display.legend, digit, related);
}

// Shows what took each other digit from the cell. Returns the highest that a given took.
std::optional<Digit> explainNakedSingle(BoardView& view, const Solve& solve, const Single& single) {
  const Board& board = solve.board();
  std::optional<Digit> related;
  for (Digit other : kDigits - single.digit) {
    const auto holds = [&](House house) {
      return board.placements(other).intersects(house.cells());
    };
    // Looks for a placed copy of the digit in the houses of the cell, one house at a time, and
    // stops at the first that has it.
    const std::optional<House> house = sharedHouses(single.cell).firstWhere(holds);
    if (!house) {
      // No placed digit explains the loss, so an earlier strike took the candidate and its cause
      // is shown instead. There is no holder to ink, hence the continue.
      styleSquares(view, solve.cause(single.cell, other), other, kCauseStyle);
      continue;
    }
    const Cell holder = (board.placements(other) & house->cells()).first();
    inkValues(view, holder, kBlue);
    // Later digits overwrite earlier ones. If givens hold 3 and 7 and a found value holds 9, the
    // result is 7; if no given is involved, it stays empty.
    if (board.givens().contains(holder)) related = other;
  }
  return related;
}

// Shows what took the digit from each other cell of the house.
void explainHiddenSingle(Display& display, const Solve& solve, const Single& single) {
  // The single must have a house. Its own cell is left out, as the digit goes there.
  for (Cell cell : solve.board().emptyCells(*single.house) - single.cell) {
    markExcluded(display.board, cell, single.digit);
    const CellSet cause = solve.cause(cell, single.digit);
    // A cause of one cell is shown by inking its value. A larger one, say two cells that confine
    // the digit, gets light blue paper on that digit's squares, and their ink stays.
    if (cause.size() == 1) {
      inkValues(display.board, cause, kBlue);
    } else {
      for (Cell each : cause) display.board.square(each, single.digit).style.paper = kLightBlue;
    }
  }

  // The kind of house is the index, so these must stay in the order block, row, column.
  constexpr std::array<NamesView, 3> kNamesByKind = {{
      {"宫(区块)摒除法 (p8)", "1。英文名：Hidden Single in Block "},
      {"行摒除法 (p9)", "1。英文名：Hidden Single Row"},
      {"列摒除法 (p9)", "1。英文名：Hidden Single Column"},
  }};
  const NamesView names = kNamesByKind[static_cast<int>(single.house->kind())];
  display.technique = {"入门技巧：", std::string(names.chinese), std::string(names.english)};
  setHiddenSingleLegend(display.legend, single.digit);
}

void paintSubsetHint(Display& display, const Part& subset) {
  for (const Strike& strike : subset.strikes) {
    styleSquares(display.board, strike.cell, strike.digit, kStruckStyle);
    shadeSquares(display.board, setOf(strike.cause), kDigits, kLightBlue);
  }
  display.technique = {"入门技巧：", "显性数对摒除法 (p37)", "4。英文名：Naked Subset"};
  // A subset places no digit, so the legend gets its meanings and colours without any.
  setNakedSingleLegend(display.legend, std::nullopt, std::nullopt);
}

}  // namespace

void paintFillCount(Display& display, const Solve& solve) {
  // Padded to two places, so the text keeps its width when the count passes from 9 to 10.
  display.facts.filledCount = fmt::format("{:2}", solve.fillCount());
}

void paintPropagation(Display& display, const Propagation& propagation) {
  const auto [cell, digit] = propagation.placed;
  inkValues(display.board, cell, kBlue);
  // The struck cells all lose the same digit, the one just placed.
  styleSquares(display.board, propagation.struck, digit, kStruckStyle);
  describeBasicRule(display, digit);
}

void paintSingle(Display& display, const Solve& solve, const Single& single) {
  showValue(display.board, single.cell, single.digit, kNewValueStyle);
  // A house means the digit had one place left in it; without a house the cell had one digit left.
  if (single.house) {
    explainHiddenSingle(display, solve, single);
  } else {
    // The inner call paints the causes and also returns the digit for the legend's related
    // swatches.
    describeNakedSingle(display, single.digit, explainNakedSingle(display.board, solve, single));
  }
}

void paintDeadCells(BoardView& view, CellSet cells) {
  // With its squares hidden, a dead cell shows as plain yellow.
  hideSquares(view, cells);
  for (Cell cell : cells) view[cell].style.paper = kYellow;
}

void paintEndOfList(Display& display, const Board& board, const EndOfList& end) {
  for (Cell cell : end.graveCells) {
    styleSquares(display.board, cell, board.candidates(cell), kStruckStyle);
  }
  display.technique.name = fmt::format("{:2}。双值挌对数(提示)", end.order);
  display.technique.englishName = fmt::format("{:2}。Bivalue Universal Grave+n ", end.order);
  display.legend.effect.meaning = "双值挌";
  // Iterates over pointers so that the legend's own swatches are blanked, not copies.
  for (Swatch* unused : {&display.legend.cause, &display.legend.related}) {
    unused->text.clear();
    unused->style.paper = kPaleGrey;
  }
}

void paintOwnNames(Display& display, const TechniqueRow& row, const Finding& finding) {
  const Names names = finding.headline();
  // Each name is replaced on its own, so a finding with just one of them keeps the row's name in
  // the other language.
  if (!names.chinese.empty()) display.technique.name = trimmed(names.chinese);
  if (!names.english.empty()) {
    display.technique.englishName = fmt::format("{:3}。{}", row.order, trimmed(names.english));
  }
}

void paintHint(Display& display, const Solve& solve, const Hint& hint) {
  BoardView& view = display.board;
  std::visit(
      Overloaded{
          [&](Completion) { display.message.show("    计算完成，怎么样，还行吧。 ", "", kRose); },
          [&](const Contradiction&) { announceContradiction(display); },
          [&](const Propagation& placing) {
            // paintPropagation merely inks the placed value, so the value has to be put on the
            // board first.
            showValue(view, placing.placed.cell, placing.placed.digit, kValueStyle);
            paintPropagation(display, placing);
          },
          [&](const Single& single) {
            // Unlike paintSingle, this highlights the candidate without entering it as a value.
            styleSquares(view, single.cell, single.digit, kHintedStyle);
            single.house ? explainHiddenSingle(display, solve, single)
                         : describeNakedSingle(display, single.digit, single.digit);
          },
          [&](const SubsetHint& found) { paintSubsetHint(display, found.subset); },
          [&](const StoredHint& stored) {
            styleSquares(view, stored.next.cell, stored.next.digit, kHintedStyle);
            describeBasicRule(display, stored.next.digit);
          },
          [&](NoHint) {
            display.message.show("这题目有点难，请选择【解题教学】",
                                 "  解题完成后再用【解题提示】解题。", kBlue);
          },
      },
      hint);
}

void setNakedSingleLegend(Legend& legend, std::optional<Digit> placed,
                          std::optional<Digit> related) {
  legend.cause = {"关联数", textOf(related), {kBlue, kGrey}};
  legend.effect = {"唯一数", textOf(placed), kNewValueStyle};
  legend.related = {"关联数", textOf(related), {kBlue, kWhite}};
}

void setHiddenSingleLegend(Legend& legend, Digit digit) {
  // Takes over the ink the swatch already has; the right side is built in full before it is
  // assigned.
  legend.cause = {"已摒除数", " ", {legend.cause.style.ink, kYellow}};
  legend.effect = {"唯余数", textOf(digit), kNewValueStyle};
  // The meaning is left alone, so the swatch keeps the word it had.
  legend.related.text = textOf(digit);
  legend.related.style = {kBlue, kGrey};
}

void markExcluded(BoardView& view, Cell cell, Digit digit) {
  // Replaces the whole square rather than its style, so the digit shows even where it was hidden
  // before.
  view.square(cell, digit) = {true, 0, {kBlue, kYellow}};
}

}  // namespace qelvani
