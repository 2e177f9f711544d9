/*
 * Draws the board, the keypad and the marks of a pattern by overwriting fields of the display
 * values. paintBoard() lays down values and plain candidates, and other strokes can go on top, so
 * the later stroke wins where two touch the same square. A square keeps its number while it is
 * hidden; number 0 makes it a blank, which the styling strokes pass over.
 */
#include "display/board_painter.h"

namespace qelvani {
namespace {

template <typename Change>
void forEachSquare(BoardView& view, CellSet cells, DigitSet digits, Change change) {
  for (Cell cell : cells) {
    for (Digit digit : digits) change(view.square(cell, digit), digit);
  }
}

std::optional<Colour> setColour(CellCode code) {
  switch (code) {
    case CellCode::kFirstSet:
      return kLightBlue;
    case CellCode::kSecondSet:
      return kLightGreen;
    case CellCode::kThirdSet:
      return kLightPurple;
    case CellCode::kFourthSet:
      return kYellow;
    default:
      return std::nullopt;
  }
}

}  // namespace

void paintBoard(BoardView& view, const Board& board) {
  paintValues(view, board, kCells);
  paintCandidates(view, board, kCells);
}

void paintCandidates(BoardView& view, const Board& board, CellSet cells) {
  for (Cell cell : cells) {
    // Writes all nine squares, hidden ones too, and the omitted style falls back to
    // kCandidateStyle, so earlier colours and route numbers are wiped.
    for (Digit digit : kDigits) view.square(cell, digit) = {board.has(cell, digit), digit.value()};
  }
}

void paintValues(BoardView& view, const Board& board, CellSet cells) {
  for (Cell cell : cells) {
    view[cell].value = board.value(cell);
    view[cell].byHand = false;
    view[cell].style.paper = board.givens().contains(cell) ? kGrey : kWhite;
    if (board.value(cell)) view[cell].style.ink = kBlack;
  }
}

void paintKeypad(Keypad& keypad, const Board& board) {
  keypad.enabled = false;
  for (Cell cell : kCells) {
    const std::optional<Digit> value = board.value(cell);
    keypad.boxes[cell] = {value ? std::to_string(value->value()) : "",
                          board.givens().contains(cell) ? kGrey : kWhite};
  }
}

void fillKeypad(Keypad& keypad, const Grid& digits) {
  for (Cell cell : kCells) {
    // The omitted paper falls back to white.
    keypad.boxes[cell] = {std::to_string(digits[cell] ? digits[cell]->value() : 0)};
  }
}

void showValue(BoardView& view, Cell cell, Digit digit, Style style) {
  view[cell].value = digit;
  view[cell].style = style;
  // The squares lie over the value and would cover it.
  hideSquares(view, cell);
}

void inkValues(BoardView& view, CellSet cells, Colour ink) {
  for (Cell cell : cells) view[cell].style.ink = ink;
}

void hideSquares(BoardView& view, CellSet cells, DigitSet digits) {
  forEachSquare(view, cells, digits, [](Square& square, Digit) { square.visible = false; });
}

void showSquares(BoardView& view, CellSet cells, DigitSet digits, Style style) {
  forEachSquare(view, cells, digits, [&](Square& square, Digit digit) {
    square = {true, digit.value(), style};
  });
}

void styleSquares(BoardView& view, CellSet cells, DigitSet digits, Style style) {
  forEachSquare(view, cells, digits, [&](Square& square, Digit) {
    if (square.number != 0) square.style = style;
  });
}

void shadeSquares(BoardView& view, CellSet cells, DigitSet digits, Colour paper) {
  forEachSquare(view, cells, digits, [&](Square& square, Digit) {
    if (square.number != 0) square.style.paper = paper;
  });
}

void paintCellCode(BoardView& view, const Board& board, Cell cell, CellCode code) {
  const DigitSet candidates = board.candidates(cell);
  // Amber cells are styled whatever their count, bivalue ones only while they have exactly two
  // candidates.
  if (code == CellCode::kAmber || (code == CellCode::kBivalue && candidates.size() == 2)) {
    styleSquares(view, cell, candidates, kBivalueStyle);
  }
  if (code == CellCode::kAmber) {
    for (Digit digit : ~candidates) floodSquare(view, board, {cell, digit}, kLightGreen);
  }
  if (const std::optional<Colour> colour = setColour(code)) {
    for (Digit digit : kDigits) {
      // Pink paper is how a pattern digit is recognised, so those digits must be painted before
      // the codes.
      if (view.square(cell, digit).style.paper == kPink) continue;
      floodSquare(view, board, {cell, digit}, *colour);
    }
  }
}

void floodSquare(BoardView& view, const Board& board, Candidate square, Colour colour) {
  Square& flooded = view.square(square.cell, square.digit);
  flooded.style.paper = colour;
  if (board.has(square.cell, square.digit)) return;
  flooded.visible = true;
  // Ink and paper alike make the number vanish into the patch.
  flooded.style.ink = colour;
}

void numberRoute(Display& display, const CellList& route) {
  for (int step = 1; Cell cell : route) {
    // Flooded patches count as used, being visible. A cell that the route visits twice gets two
    // numbers in two squares. One with all nine squares visible gets none, yet its step is
    // counted, so a route of three may show only 1 and 3.
    const std::optional<Digit> unused =
        kDigits.firstWhere([&](Digit digit) { return !display.board.square(cell, digit).visible; });
    if (unused) display.board.square(cell, *unused) = {true, step, kRouteStyle};
    ++step;
  }
  display.legend.route.text = "1";
  display.legend.route.style = kRouteStyle;
}

}  // namespace qelvani
