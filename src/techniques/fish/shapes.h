#pragma once

#include "techniques/fish/base_lines.h"
#include "techniques/fish/match.h"

// The shapes of fish that are taught, by source file. Each adds the ways in which it fits.
namespace qelvani::fish {

// Built on base lines. It relies on the numbers of base lines and cover lines, and on the bands,
// for which line_search.cpp asks it.
using LineShape = void(const BaseLines& base, Matches& matches);
// Traced from one line or one box, the anchor.
using AnchoredShape = void(const DigitView& view, CellSet anchor, Matches& matches);

// How the shape fits, with the base lines among the base sets.
Matches matchesOn(const BaseLines& base, LineShape& shape);

// finned.cpp
LineShape basicFish;
LineShape finnedSwordfish;
LineShape siameseSwordfish;
LineShape finnedJellyfish;
LineShape sashimiJellyfish;
LineShape siameseJellyfish;
LineShape doublyFinnedSiameseJellyfish;

// franken.cpp
LineShape frankenFish;
LineShape twoBoxFrankenJellyfish;
LineShape transposedFrankenFish;
LineShape finnedFrankenSwordfish;
LineShape innerFinnedFrankenFish;

// finned_franken.cpp
LineShape boxCoveredFinnedFish;
LineShape finnedFrankenJellyfish;
LineShape finnedFrankenStarfish;
LineShape boxCoveredFinnedStarfish;
LineShape innerFinnedTwoBoxSquirmbag;

// anchored_franken.cpp
AnchoredShape finnedFrankenXWing;
AnchoredShape rowFrankenSwordfish;
AnchoredShape twoBoxFinnedSwordfish;

// mutant.cpp
LineShape mutantFish;
LineShape twoCrossMutantJellyfish;
LineShape innerFinnedMutantSwordfish;
LineShape finnedTwoCrossJellyfish;
LineShape twoFinMutantJellyfish;

// mutant_squirmbag.cpp
LineShape twoCrossSquirmbag;
LineShape oneCrossSquirmbag;
LineShape crossAndBoxSquirmbag;
LineShape bridgedSquirmbag;
LineShape mixedFinSquirmbag;
LineShape bridgedMixedFinSquirmbag;

// mutant_giants.cpp
LineShape mutantWhale;
LineShape mutantLeviathan;

// inner_finned_mutant.cpp
AnchoredShape innerFinnedJellyfish;
AnchoredShape innerFinnedSquirmbag;
AnchoredShape diagonalSquirmbag;
AnchoredShape diagonalWhale;

// mixed_fin_mutant.cpp
AnchoredShape elbowSquirmbag;
AnchoredShape threeLineMixedFinWhale;
AnchoredShape threeCrossMixedFinWhale;

// cannibal.cpp
AnchoredShape cannibalSwordfish;
LineShape cannibalJellyfish;
LineShape cannibalStarfish;
LineShape innerFinnedCannibal;

// unsaturated_jellyfish.cpp
LineShape unsaturatedFrankenJellyfish;
LineShape ringJellyfish;
LineShape fourBoxJellyfish;

// unsaturated_starfish.cpp
LineShape crossedStarfish;
LineShape crossedSiameseStarfish;
LineShape fiveLineSiameseStarfish;
LineShape fiveLineRingStarfish;
LineShape finnedCrossStarfish;
LineShape eightCoverStarfish;
LineShape twoBoxStarfish;

// anchored_unsaturated.cpp
AnchoredShape fourBoxStarfish;
AnchoredShape threeBoxStarfish;
AnchoredShape threeBoxUnsaturatedFish;
AnchoredShape twoBoxWhale;
AnchoredShape threeBoxWhale;

}  // namespace qelvani::fish
