/*
 * Paints one finding onto the board view as a stack of layers. paintFinding reads the row's
 * display kind, which decides the layers that apply, and calls the painters in a fixed order:
 * causes, colour classes, pattern digits, fins, strikes and finally a chain's links. They share
 * one BoardView and nothing else, so that order settles which colour stays where two of them touch
 * the same square. The painters for causes can also be called alone, without the rest of the
 * stack.
 */
#include "display/finding_painter.h"

#include <algorithm>

#include "display/board_painter.h"
#include "display/messages.h"

namespace qelvani {
namespace {

// Parts with index 0 to 9 get their leading cause painted, the eleventh and later ones do not.
constexpr int kPartsWithLeadingCauses = 10;
// The counter reaches 9 at the tenth part, where painting stops, so nine parts are painted.
constexpr int kPartsWithPatternDigits = 9;

// Where a pattern digit is no candidate any more, the squares that took it away.
void paintCausesOfPatternDigits(BoardView& view, const Solve& solve, const Finding& finding) {
  for (const Part& part : finding.parts) {
    // A part without pattern cells ends the whole pass, not just its own turn.
    if (part.patternCells().empty()) return;
    for (Cell cell : part.patternCells()) {
      for (Digit digit : part.marks[cell].digits) {
        shadeSquares(view, solve.cause(cell, digit), digit, kLightBlue);
      }
    }
  }
}

void paintColourClasses(BoardView& view, const Board& board, const Part& part) {
  for (Cell cell : kCells) {
    const ColourClass colourClass = part.marks[cell].colourClass;
    if (colourClass == ColourClass::kNone) continue;
    // A filled cell takes the colour of either class as a whole. In an empty cell the first class
    // fills the squares, while the second class leaves no mark here.
    if (!board.isEmpty(cell)) {
      view[cell].style = {kBlue, colourClass == ColourClass::kFirst ? kLightGreen : kLightBlue};
    } else if (colourClass == ColourClass::kFirst) {
      for (Square& square : view[cell].squares) {
        // The ink depends on whether the square was visible before, so it is chosen ahead of the
        // next line. A hidden square gets light blue on light blue: it fills the cell with colour
        // without revealing a digit that is no candidate.
        square.style = {square.visible ? kBlue : kLightBlue, kLightBlue};
        square.visible = true;
      }
    }
  }
}

void paintPatternDigits(BoardView& view, const Board& board, const Finding& finding) {
  for (int index = 0; const Part& part : finding.parts) {
    if (index++ == kPartsWithPatternDigits) return;
    for (Cell cell : part.patternCells()) {
      // Pattern digits that the board has already lost are masked out. With marks 2, 5, 8 and
      // candidates 5, 8, 9 the styled squares are 5 and 8.
      styleSquares(view, cell, part.marks[cell].digits & board.candidates(cell), kPatternStyle);
    }
  }
}

void paintCellCodes(BoardView& view, const Board& board, const Part& part) {
  for (Cell cell : kCells) {
    const CellMarks& marks = part.marks[cell];
    if (board.isEmpty(cell)) {
      paintCellCode(view, board, cell, marks.code);
    } else if (marks.code == CellCode::kSecondSet) {
      // Givens keep black ink and found values blue, so the green paper does not hide which is
      // which.
      view[cell].style = {board.givens().contains(cell) ? kBlack : kBlue, kLightGreen};
    }
    // Comes after the cell code, so that single coloured digits stand out from the cell's own
    // colour.
    styleSquares(view, cell, marks.coloured, kSingledOutStyle);
  }
}

void paintFins(BoardView& view, const Board& board, const Part& part) {
  for (Cell cell : part.patternCells()) {
    const CellMarks& marks = part.marks[cell];
    if (marks.fin) {
      // A fin cell is flooded for all nine digits first. Its leading digit is styled afterwards,
      // or the flood would cover it.
      for (Digit digit : kDigits) floodSquare(view, board, {cell, digit}, kLightGreen);
    }
    if (marks.fin || marks.code == CellCode::kSingledOut) {
      styleSquares(view, cell, marks.leadingDigit, kSingledOutStyle);
    }
  }
}

void paintStrikes(Display& display, const Explanation& explanation, const Grid& solution) {
  for (auto [cell, digit] : explanation.finding.struck()) {
    const bool wrong = solution[cell] == digit;
    styleSquares(display.board, cell, digit, wrong ? Style{kWhite, kRed} : kStruckStyle);
    // Several wrong strikes warn repeatedly, but the text depends on the row alone, so the message
    // ends up the same.
    if (wrong) warnOfWrongStrike(display.message, explanation.row);
  }
}

void setLegend(Legend& legend, const Finding& finding) {
  legend.cause.meaning = "已知数";
  legend.cause.style = {kAzure, kLightBlue};
  legend.effect.meaning = "摒除数";
  legend.effect.style = kStruckStyle;
  // The first part decides for the whole finding. With pattern cells the related swatch changes
  // just its style and keeps its text; without them it is greyed out and emptied.
  if (finding.parts.front().patternCells().any()) {
    legend.related.style = kPatternStyle;
  } else {
    legend.related.style.paper = kPaleGrey;
    legend.related.text.clear();
  }
}

// Several chains at once would be a tangle; the breakdown draws them one by one.
void drawOnlyChain(BoardView& view, const Finding& finding) {
  const auto hasLinks = [](const Part& part) { return !part.links.empty(); };
  // With no chain, or with two or more, the view's links stay as they were. Exactly one match also
  // guarantees that the search below finds a part to dereference.
  if (std::ranges::count_if(finding.parts, hasLinks) != 1) return;
  const Part& part = *std::ranges::find_if(finding.parts, hasLinks);
  view.links.assign(part.links.begin(), part.links.end());
}

}  // namespace

void paintLeadingCause(BoardView& view, const Board& board, const Part& part) {
  // A cause may mix empty and filled cells: the empty ones get all their squares shaded, the
  // filled ones have their value inked.
  const CellSet cause = setOf(part.leadingStrike().cause);
  shadeSquares(view, cause & board.emptyCells(), kDigits, kLightBlue);
  inkValues(view, cause & board.filledCells(), kBlue);
}

void paintCauses(BoardView& view, const Board& board, const Explanation& explanation) {
  const DisplayKind kind = explanation.kind();
  for (int index = 0; const Part& part : explanation.finding.parts) {
    // Kind 15 paints one cause for each of the first parts; kinds 17 and 18 go on to the loop over
    // all strikes below. Any other kind paints nothing here.
    if (kind.showsLeadingCauses() && index++ < kPartsWithLeadingCauses) {
      paintLeadingCause(view, board, part);
    }
    if (!kind.showsEveryCause()) continue;
    for (const Strike& strike : part.strikes) {
      shadeSquares(view, setOf(strike.cause), kind.showsCauseCells() ? kDigits : strike.digit,
                   kLightBlue);
    }
  }
}

void paintFinding(Display& display, const Solve& solve, const Explanation& explanation,
                  const Grid& solution) {
  BoardView& view = display.board;
  const Board& board = solve.board();
  const Finding& finding = explanation.finding;
  const DisplayKind kind = explanation.kind();
  // The finding must have at least one part, as front() and back() are used unchecked.
  const Part& first = finding.parts.front();
  const bool onePart = finding.parts.size() == 1;

  paintCauses(view, board, explanation);
  if (kind.showsCauseSquares()) paintCausesOfPatternDigits(view, solve, finding);
  paintColourClasses(view, board, finding.parts.back());
  // Kinds up to 10 end here with nothing but colour classes, because the causes above need kind
  // 15, 17 or 18.
  if (!kind.showsStrikes()) return;

  // Several parts of a kind from 15 to 18 stay unnumbered, since the finding can be broken down
  // and shown part by part.
  if (explanation.row.routeKind == 1 && (onePart || !kind.allowsBreakdown())) {
    numberRoute(display, kind.showsEveryCause() ? first.leadingStrike().cause : CellList());
  }
  paintPatternDigits(view, board, finding);
  if (onePart && kind.showsEveryCause()) paintCellCodes(view, board, first);
  paintFins(view, board, first);
  paintStrikes(display, explanation, solution);
  // Kinds 11 to 13 show strikes but leave the legend as it is.
  if (kind.setsLegend()) setLegend(display.legend, finding);
  drawOnlyChain(view, finding);
}

}  // namespace qelvani
