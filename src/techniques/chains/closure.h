#pragma once

#include "techniques/chains/chain.h"

// What a closed chain strikes, and how it is shown. `board` is always the live board.
namespace qelvani::chains {

// Records one part if the closure strikes anything, and tells whether it did. The caller has tested
// the digits, and that the ends' cells share a house where the closure needs it; the ends' reaches
// are weighed here. Nothing is done once the recorder is full.
bool closeChain(const Board& board, const Chain& chain, Closure closure, Recorder& found);

// The rest serves starts that read a loop their own way.

bool endsSeeEachOther(const Chain& chain);
// Whether the closing link is weak between the whole nodes at both ends.
bool isContinuousLoop(const Chain& chain, Closure closure);
// In a continuous loop exactly one side of every weak link is true. These strike what that rules
// out: for the weak link that a step begins with, and for all of them and the closing link.
void strikeWeakLink(const Board& board, const Chain& chain, const Step& step, Recorder& found);
void strikeAlongLoop(const Board& board, const Chain& chain, Closure closure, Recorder& found);

NamesView suffixOf(Closure closure);
void showStep(const Step& step, Recorder& found);
// All of a step but the line of its weak link.
void showStrongLink(const Step& step, Recorder& found);
// Commits the draft under the names, each followed by its suffix.
bool commitWithSuffix(NamesView names, NamesView suffix, Recorder& found);

// Draws a link from each cell of a list to the next.
template <typename Cells>
void linkInOrder(const Cells& cells, Digit digit, Recorder& found) {
  for (int i = 1; i < cells.size(); ++i) found.link(cells[i - 1], cells[i], digit);
}

}  // namespace qelvani::chains
