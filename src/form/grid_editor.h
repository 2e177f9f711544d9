#pragma once

#include <optional>

#include "display/display.h"

namespace qelvani {

// Typing and clicking digits into the grid. It edits a copy of its target's digits, and keeps the
// squares on screen in step. It knows nothing of the board, and tests nothing.
class GridEditor {
 public:
  enum class Mode { kOff, kInput, kModification, kManual };

  explicit GridEditor(Display& display) : display_(display) {}

  Mode mode() const { return mode_; }
  const Grid& digits() const { return digits_; }

  void begin(Mode mode, const Grid& digits);
  void end();

  // The user leaves an entry box, having changed it or not.
  void commitEntry(Cell cell, std::optional<Digit> digit);
  // The mouse over a square, which need not be visible.
  void click(Candidate square);
  void hover(Candidate square);

 private:
  void write(Cell cell, std::optional<Digit> digit);
  void strike(Cell cell, Digit digit);
  void restore(Cell cell, Digit old);

  Display& display_;
  Mode mode_ = Mode::kOff;
  Grid digits_;
};

// The digits on screen that the user put there since the board was last painted.
Grid digitsByHand(const BoardView& view);

}  // namespace qelvani
