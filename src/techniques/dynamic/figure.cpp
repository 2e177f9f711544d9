/*
 * Builds up a deduction as candidates and pen-drawn lines, then replays both into a recorder.
 * Following a branch puts the pen in its start cell, and each step draws on from where the last
 * one left it, so calls must come in chain order.
 */
#include "techniques/dynamic/figure.h"

namespace qelvani::dynamic {

Figure& Figure::add(Candidate candidate) {
  candidates.push_back(candidate);
  return *this;
}

Figure& Figure::add(const CellList& cells, Digit digit) {
  for (Cell cell : cells) add({cell, digit});
  return *this;
}

Figure& Figure::moveTo(Cell cell) {
  pen = cell;
  return *this;
}

Figure& Figure::lineTo(Candidate candidate) {
  if (pen != candidate.cell) links.push_back({pen, candidate.cell, candidate.digit});
  return moveTo(candidate.cell);
}

Figure& Figure::follow(const Step& step) {
  // A bivalue step from digit 3 to digit 5 adds its entered cell on 3 and its far cell on 5; with
  // the other ways both nodes take the step's digit.
  const Digit enteredOn = step.way == Way::kBivalue ? step.from.digit : step.digit;
  add(step.entered.cells, enteredOn).add(step.far.cells, step.digit);
  return lineTo({step.entry, enteredOn}).lineTo({step.far.last(), step.digit});
}

Figure& Figure::followSteps(const Branch& branch) {
  moveTo(branch.start().cell);
  for (const Step& step : branch.steps()) follow(step);
  return *this;
}

Figure& Figure::follow(const Branch& branch) {
  return add({branch.start().cell, branch.start().digit}).followSteps(branch);
}

CellSet Figure::cells() const { return setOf(CellList(*this)); }

Figure::operator CellList() const {
  CellList cells;
  for (Candidate candidate : candidates) cells.push_back(candidate.cell);
  return cells;
}

void Figure::show(Recorder& found) const {
  for (Candidate candidate : candidates) found.highlight(candidate.cell, candidate.digit);
  for (const Link& link : links) found.link(link.from, link.to, link.digit);
}

bool Figure::commit(CellSet pivotCells, NamesView names, Recorder& found) const {
  // Tested before anything is shown, so a draft without strikes gains no highlights or links from
  // this figure.
  if (!found.hasStrikes()) return false;
  show(found);
  found.mark(pivotCells, CellCode::kSecondSet);
  return found.commit(names);
}

}  // namespace qelvani::dynamic
