// The searches for fish that are traced from one line or box. They differ in their order.

#include <initializer_list>

#include "techniques/fish/fish.h"
#include "techniques/fish/shapes.h"

namespace qelvani::fish {
namespace {

using Shapes = std::initializer_list<AnchoredShape*>;

// What a search does when a shape fits but has no place to strike.
enum class WithoutTargets { kGoOn, kGiveUp };

// Tells whether the search is over.
bool ask(AnchoredShape& shape, const DigitView& view, House anchor, WithoutTargets policy,
         Recorder& found) {
  // An anchor with fewer than two places is passed over before the shape runs, so a shape can
  // count on at least two.
  if (view.count(anchor.cells()) < 2) return false;
  Matches matches;
  shape(view, anchor.cells(), matches);
  for (const Match& match : matches) {
    // This true ends every loop of the caller, so the remaining matches, anchors, digits and
    // shapes are not tried. Under kGoOn such a match still goes to report.
    if (match.targets.empty() && policy == WithoutTargets::kGiveUp) return true;
    if (report(view, match, found)) return true;
  }
  return false;
}

// Finishes one digit on all lines of the orientation before taking the next. A true result also
// keeps searchRowsThenColumns from trying another orientation.
bool searchDigitByDigit(const Board& board, Orientation orientation, AnchoredShape& shape,
                        Recorder& found) {
  for (Digit digit : kDigits) {
    const DigitView view(board, digit, orientation);
    for (House line : orientation.lines()) {
      if (ask(shape, view, line, WithoutTargets::kGoOn, found)) return true;
    }
  }
  return false;
}

void searchRowsThenColumns(const Board& board, AnchoredShape& shape, Recorder& found) {
  for (Orientation orientation : kOrientations) {
    if (searchDigitByDigit(board, orientation, shape, found)) return;
  }
}

// The line changes slowest and the shape fastest, so the last shape on an early line comes before
// the first shape on a later one.
void searchLineByLine(const Board& board, Shapes shapes, Recorder& found) {
  for (House line : kLines) {
    for (Digit digit : kDigits) {
      const DigitView view(board, digit, Orientation::along(line));
      for (AnchoredShape* shape : shapes) {
        if (ask(*shape, view, line, WithoutTargets::kGiveUp, found)) return;
      }
    }
  }
}

// The shape changes slowest: the second gets its turn only after the first was asked about every
// box, digit and orientation.
void searchShapeByShape(const Board& board, Shapes shapes, Recorder& found) {
  for (AnchoredShape* shape : shapes) {
    for (House anchor : kBoxes) {
      for (Digit digit : kDigits) {
        // A box has no direction of its own, so it is traced in each orientation.
        for (Orientation orientation : kOrientations) {
          const DigitView view(board, digit, orientation);
          if (ask(*shape, view, anchor, WithoutTargets::kGiveUp, found)) return;
        }
      }
    }
  }
}

}  // namespace

void findFinnedFrankenXWing(const Board& board, Recorder& found) {
  searchRowsThenColumns(board, finnedFrankenXWing, found);
}

void findRowFrankenSwordfish(const Board& board, Recorder& found) {
  searchDigitByDigit(board, Orientation::rows(), rowFrankenSwordfish, found);
}

void findTwoBoxFinnedSwordfish(const Board& board, Recorder& found) {
  searchRowsThenColumns(board, twoBoxFinnedSwordfish, found);
}

void findInnerFinnedMutant(const Board& board, Recorder& found) {
  searchShapeByShape(
      board, {innerFinnedJellyfish, innerFinnedSquirmbag, diagonalSquirmbag, diagonalWhale}, found);
}

void findMixedFinMutant(const Board& board, Recorder& found) {
  searchShapeByShape(board, {elbowSquirmbag, threeLineMixedFinWhale, threeCrossMixedFinWhale},
                     found);
}

void findCannibalOrUnsaturatedFish(const Board& board, Recorder& found) {
  searchLineByLine(board, {cannibalSwordfish, fourBoxStarfish, threeBoxStarfish}, found);
}

void findUnsaturatedWhale(const Board& board, Recorder& found) {
  // Only threeBoxUnsaturatedFish can hand over a match without targets, through closeOverPairLine,
  // and that ends the search before the whales see this line and digit. The whales drop such
  // matches themselves.
  searchLineByLine(board, {threeBoxUnsaturatedFish, twoBoxWhale, threeBoxWhale}, found);
}

}  // namespace qelvani::fish
