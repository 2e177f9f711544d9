/*
 * Turns a strong link into a chain start, with the near node as end A, the far node as end B and
 * the cells in drawing order.
 */
#include "techniques/chains/line_link.h"

#include "techniques/chains/closure.h"

namespace qelvani::chains {

LineLink::LineLink(const StrongLink& link, Digit digit) {
  endA = {link.near.cellSet().first(), digit, link.near.reach};
  endB = {link.far.cellSet().first(), digit, link.far.reach};
  cells = link.near.cells;
  cells.append(link.far.cells);
}

void LineLink::show(const Chain&, Recorder& found) const {
  found.highlight(setOf(cells), endA.digit);
  linkInOrder(cells, endA.digit, found);
}

}  // namespace qelvani::chains
