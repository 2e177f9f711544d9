/*
 * Keeps the editor's own digits, the values on screen and the candidate squares in step as the
 * user types or clicks. write sets the digit in all its places, strike hides the squares that it
 * rules out, and restore brings back those that a replaced digit had ruled out. Entries are
 * ignored while the keypad is off, and clicks while the mode is kOff.
 */
#include "form/grid_editor.h"

#include "display/board_painter.h"

namespace qelvani {

void GridEditor::begin(Mode mode, const Grid& digits) {
  mode_ = mode;
  digits_ = digits;
  if (mode != Mode::kModification) display_.board.frames = {};
  display_.board.frames.visible = true;
  display_.keypad.enabled = mode != Mode::kManual;
  if (display_.keypad.enabled) fillKeypad(display_.keypad, digits);
}

void GridEditor::end() {
  mode_ = Mode::kOff;
  display_.board.frames.visible = false;
  display_.keypad.enabled = false;
}

void GridEditor::commitEntry(Cell cell, std::optional<Digit> digit) {
  if (!display_.keypad.enabled) return;
  const std::optional<Digit> old = digits_[cell];
  write(cell, digit);
  CellView& view = display_.board[cell];
  view.style.paper = digit && display_.modificationOpen ? kGrey : kWhite;
  // Clearing a cell shows all its squares, and restore then hides those of digits held by its
  // peers. When a 5 becomes a 3, restore offers 5 in the empty peers before strike hides 3. That
  // order also matters when the same digit is committed again: strike hides what restore has just
  // shown.
  if (old && !digit) {
    for (Square& square : view.squares) square.visible = true;
  }
  if (old) restore(cell, *old);
  if (digit) strike(cell, *digit);
}

void GridEditor::click(Candidate square) {
  if (mode_ == Mode::kOff || !display_.board.square(square.cell, square.digit).visible) return;
  write(square.cell, square.digit);
  strike(square.cell, square.digit);
}

void GridEditor::hover(Candidate square) {
  if (mode_ == Mode::kOff) return;
  Frames& frames = display_.board.frames;
  frames.cell = square.cell;
  // Over a hidden square the candidate frame stays where it was.
  if (display_.board.square(square.cell, square.digit).visible) frames.candidate = square;
}

void GridEditor::write(Cell cell, std::optional<Digit> digit) {
  digits_[cell] = digit;
  display_.board[cell].value = digit;
  display_.board[cell].byHand = true;
  display_.keypad.boxes[cell].text = std::to_string(digit ? digit->value() : 0);
}

void GridEditor::strike(Cell cell, Digit digit) {
  hideSquares(display_.board, cell);
  hideSquares(display_.board, peers(cell), digit);
}

// The old digit is offered again in every empty peer, whatever that peer's other houses hold.
void GridEditor::restore(Cell cell, Digit old) {
  for (House house : {rowOf(cell), columnOf(cell), boxOf(cell)}) {
    for (Cell other : house.cells()) {
      if (const std::optional<Digit> held = digits_[other]) {
        display_.board.square(cell, *held).visible = false;
      } else {
        display_.board.square(other, old).visible = true;
      }
    }
  }
}

Grid digitsByHand(const BoardView& view) {
  Grid digits;
  for (Cell cell : kCells) {
    if (view[cell].byHand) digits[cell] = view[cell].value;
  }
  return digits;
}

}  // namespace qelvani
