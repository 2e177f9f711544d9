/*
 * Draws a finding of several parts, one part or all at once, over a common backdrop. Both views
 * first repaint the squares of the board's empty cells, which clears what an earlier view drew
 * there. Causes, pattern and strikes then follow in that order, so that a struck digit shows as
 * struck even where it is also a cause or a pattern digit.
 */
#include "display/breakdown_painter.h"

#include <fmt/format.h>

#include "board/text.h"
#include "display/board_painter.h"

namespace qelvani {
namespace {

// The junior exocet keeps its frame of solved cells in view.
CellSet exocetFrame(const Explanation& explanation) {
  if (explanation.row.module != "程序081") return {};
  // The frame comes from the last part, whichever part is being looked at.
  const Part& last = explanation.finding.parts.back();
  return kCells.where(
      [&](Cell cell) { return last.marks[cell].colourClass == ColourClass::kFirst; });
}

void setLegendTexts(Legend& legend, const std::string& text) {
  legend.cause.text = legend.effect.text = legend.related.text = text;
}

// Every strike of every part in one quiet colour, for the chosen part to stand out from.
void paintBackdrop(BoardView& view, const Board& board, const Finding& finding) {
  paintCandidates(view, board, board.emptyCells());
  for (Cell cell : board.emptyCells()) {
    // Blanks the squares of absent digits, so that later styling passes over them; the struck ones
    // get their numbers back just below.
    for (Digit digit : ~board.candidates(cell)) view.square(cell, digit).number = 0;
  }
  for (auto [cell, digit] : finding.struck()) showSquares(view, cell, digit, {kWhite, kLightBlue});
}

std::vector<Strike> strikesIn(const Part& part, Cell cell) {
  std::vector<Strike> strikes;
  std::ranges::copy_if(part.strikes, std::back_inserter(strikes),
                       [&](const Strike& strike) { return strike.cell == cell; });
  return strikes;
}

// Returns the number in the last square that it coloured, for the legend.
std::string paintCauseSquares(BoardView& view, const Board& board, DisplayKind kind,
                              const std::vector<Strike>& strikes) {
  std::string last;
  for (const Strike& strike : strikes) {
    for (Cell cell : strike.cause) {
      for (Digit digit : kind.showsCauseCells() ? kDigits : strike.digit) {
        Square& square = view.square(cell, digit);
        if (square.number == 0) continue;
        square.style.paper = kLightBlue;
        if (kind.showsCauseCells()) square.style.ink = board.has(cell, digit) ? kBlue : kWhite;
        // Overwritten at each square: if the last cell coloured has squares 3 and 8, the result is
        // 8. With no square coloured it stays empty.
        last = std::to_string(square.number);
      }
    }
  }
  return last;
}

std::string firstStruckDigits(const Finding& finding) {
  const Part& first = finding.parts.front();
  std::string digits;
  // Taken from the first part, whichever part is shown: strikes of 2 and then 5 in its leading
  // cell give 25.
  for (const Strike& strike : strikesIn(first, first.leadingStrike().cell)) {
    digits += std::to_string(strike.digit.value());
  }
  return digits;
}

void paintPattern(BoardView& view, const Board& board, const Part& part, bool withCodes) {
  for (Cell cell : board.emptyCells()) {
    const CellMarks& marks = part.marks[cell];
    showSquares(view, cell, marks.digits & board.candidates(cell), kPatternStyle);
    // A pattern digit that is not a candidate still shows, in white. The pink paper here and above
    // keeps paintCellCode() from flooding these squares with a set colour, so both calls come
    // before it.
    showSquares(view, cell, marks.digits - board.candidates(cell), {kWhite, kPink});
    if (!withCodes) continue;
    paintCellCode(view, board, cell, marks.code);
    if (marks.code == CellCode::kSingledOut) {
      styleSquares(view, cell, marks.digits, {kMaroon, kSkyBlue});
    }
  }
  // The first cell singled out, a fish's fin as much as any, shows its first pattern digit violet.
  const std::optional<Cell> singledOut = part.patternCells().firstWhere([&](Cell cell) {
    return part.marks[cell].fin || part.marks[cell].code == CellCode::kSingledOut;
  });
  if (singledOut) {
    // Runs after the loop, whose own styles would otherwise cover the violet.
    styleSquares(view, *singledOut, part.marks[*singledOut].leadingDigit, kSingledOutStyle);
  }
}

void paintStrikes(BoardView& view, const Part& part, const Grid& solution) {
  for (const Strike& strike : part.strikes) {
    // A strike of the digit that the solution has in that cell is shown in yellow on red.
    const bool wrong = solution[strike.cell] == strike.digit;
    showSquares(view, strike.cell, strike.digit, wrong ? Style{kYellow, kRed} : kStruckStyle);
  }
}

}  // namespace

void paintPart(Display& display, const Board& board, const Explanation& explanation, int index,
               const Grid& solution) {
  BoardView& view = display.board;
  const DisplayKind kind = explanation.kind();
  const Part& part = explanation.finding.parts[index];
  const std::vector<Strike> leading = strikesIn(part, part.leadingStrike().cell);

  paintBackdrop(view, board, explanation.finding);
  setLegendTexts(display.legend, "");
  if (kind.showsLeadingCauses()) {
    paintLeadingCause(view, board, part);
    setLegendTexts(display.legend, firstStruckDigits(explanation.finding));
  } else if (kind.showsEveryCause()) {
    setLegendTexts(display.legend, paintCauseSquares(view, board, kind, leading));
  }
  paintPattern(view, board, part, kind.showsCauseCells());
  for (Cell cell : exocetFrame(explanation)) view[cell].style.paper = kLightGreen;
  if (explanation.row.routeKind == 1 && kind.showsEveryCause()) {
    // Comes after the pattern, so that the numbers go into squares it left hidden. The route is
    // the cause of the last strike in the leading cell.
    numberRoute(display, leading.back().cause);
  }
  paintStrikes(view, part, solution);
  view.links.assign(part.links.begin(), part.links.end());

  display.technique.name = trimmed(part.names.chinese);
  display.technique.englishName =
      fmt::format("{:2}。{}", explanation.row.order, trimmed(part.names.english));
}

void paintAllParts(Display& display, const Board& board, const Explanation& explanation,
                   const Grid& solution) {
  BoardView& view = display.board;
  const std::vector<Part>& parts = explanation.finding.parts;

  paintBackdrop(view, board, explanation.finding);
  paintCauses(view, board, explanation);
  view.links.clear();
  for (Cell cell : exocetFrame(explanation)) view[cell].style = {kBlue, kLightGreen};
  for (const Part& part : parts) {
    // Stops at the first part without pattern cells, so the parts after it get no pattern style
    // either.
    if (part.patternCells().empty()) break;
    for (Cell cell : part.patternCells()) {
      styleSquares(view, cell, part.marks[cell].digits, kPatternStyle);
    }
  }
  for (const Part& part : parts) paintStrikes(view, part, solution);

  // The last struck cell in board order, and the latest strike recorded there. Needs at least one
  // part, and a strike in the last one.
  const Strike last = strikesIn(parts.back(), parts.back().struckCells().last()).back();
  setLegendTexts(display.legend, std::to_string(last.digit.value()));
}

void paintNoParts(Display& display, const Board& board) {
  paintCandidates(display.board, board, board.emptyCells());
  display.board.links.clear();
  setLegendTexts(display.legend, "");
}

}  // namespace qelvani
