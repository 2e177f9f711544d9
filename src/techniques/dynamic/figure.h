#pragma once

#include "board/recorder.h"
#include "techniques/dynamic/branch.h"

namespace qelvani::dynamic {

// The write-up of a deduction made of branches: the candidates it passes, and the lines it draws.
// It can stand as the cause of a strike.
//
//   Figure figure;
//   for (const Branch& branch : branches) figure.follow(branch).lineTo(target);
//   found.strike(target.digit, target.cell, figure);
//   figure.show(found);
struct Figure {
  InlineVector<Candidate, 127> candidates;  // In chain order, with repeats.
  InlineVector<Link, 63> links;
  Cell pen;  // Where the next line begins.

  Figure& add(Candidate candidate);
  Figure& add(const CellList& cells, Digit digit);

  Figure& moveTo(Cell cell);
  // Draws a line anchored on the digit, unless the pen is in the cell already.
  Figure& lineTo(Candidate candidate);

  // Adds the step's nodes, and draws from the pen to its entry cell and on to its end.
  Figure& follow(const Step& step);
  // Follows the steps of a branch from its start cell, which is not added.
  Figure& followSteps(const Branch& branch);
  // Adds the start too.
  Figure& follow(const Branch& branch);

  CellSet cells() const;
  explicit operator CellList() const;
  // Highlights the candidates and draws the lines.
  void show(Recorder& found) const;
  // If the draft has struck anything, shows the figure, colours the cells that its branches start
  // from, and commits.
  bool commit(CellSet pivotCells, NamesView names, Recorder& found) const;
};

}  // namespace qelvani::dynamic
