#pragma once

#include "display/finding_painter.h"

// A finding of several parts, looked at one part at a time.
namespace qelvani {

void paintPart(Display& display, const Board& board, const Explanation& explanation, int index,
               const Grid& solution);
// The view that follows the last part.
void paintAllParts(Display& display, const Board& board, const Explanation& explanation,
                   const Grid& solution);
// What is left to show once the finding is gone.
void paintNoParts(Display& display, const Board& board);

}  // namespace qelvani
