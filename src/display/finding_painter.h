#pragma once

#include "display/display.h"
#include "teaching/solve.h"
#include "teaching/technique_list.h"

namespace qelvani {

// How much of a finding its row asks to be painted.
class DisplayKind {
 public:
  explicit DisplayKind(const TechniqueRow& row) : kind_(row.displayKind) {}

  bool showsStrikes() const { return kind_ > 10; }
  bool setsLegend() const { return kind_ > 13; }
  bool allowsBreakdown() const { return 15 <= kind_ && kind_ <= 18; }
  // The three ways to show causes: that of each part's first strike only, whole cells for every
  // strike, or just the squares of the digit struck.
  bool showsLeadingCauses() const { return kind_ == 15; }
  bool showsCauseCells() const { return kind_ == 17; }
  bool showsCauseSquares() const { return kind_ == 18; }
  bool showsEveryCause() const { return showsCauseCells() || showsCauseSquares(); }

 private:
  int kind_;
};

// A finding on show, with what its painters need to know about it.
struct Explanation {
  Finding finding;
  TechniqueRow row;

  DisplayKind kind() const { return DisplayKind(row); }
  bool canBeBrokenDown() const {
    return finding.trial || finding.overlay ||
           (finding.parts.size() > 1 && kind().allowsBreakdown());
  }
};

// Paints all parts at once over the board as it was before them. A struck digit of the stored
// solution is marked and warned of.
void paintFinding(Display& display, const Solve& solve, const Explanation& explanation,
                  const Grid& solution);

// The causes of all parts, by the row's display kind.
void paintCauses(BoardView& view, const Board& board, const Explanation& explanation);
void paintLeadingCause(BoardView& view, const Board& board, const Part& part);

}  // namespace qelvani
