// Forcing loops around a digit in a row or a column. It must take one of its three or four places
// there, so a digit that each of them places, or removes, is decided.

#include "techniques/forcing/forcing.h"
#include "techniques/forcing/loop.h"

namespace qelvani::forcing {
namespace {

// Lines with fewer empty cells are left to simpler techniques.
constexpr int kFewestEmptyCells = 4;
constexpr int kFewestEmptyCellsForGrownRemoval = 7;

// The lead places the pivot's digit across a conjugate pair.
constexpr Loop kPlacementByOneLink{
    .name = "区域唯一动态环(p615-1)",
    .aim = Aim::kPlace,
    .lead = {Lead::Kind::kConjugatePair},
    .branches = {.firstLevel = 2, .levels = kLevelsAfterConjugatePair},
    .style = {.anchorsLag = true},
};

// The lead places a digit two steps away.
constexpr std::array kPlacingLead = {
    kNarrowFirstStep, Level{.bivalueCells = false, .farGroups = FarGroups::kRefused}};
constexpr std::array kPlacingLevels = {kNarrowFirstStep, kNarrowStep, kNarrowStep, kNarrowLastStep};
constexpr Loop kPlacementByTwoLinks{
    .name = "区域唯一动态环(p624-1)",
    .aim = Aim::kPlace,
    .lead = {Lead::Kind::kGrown, kPlacingLead},
    .branches = {.firstLevel = 3, .levels = kPlacingLevels},
    .style = {.leadDrawnThroughGroups = true},
};

// The target is the pivot's digit in a peer of the first place.
constexpr Loop kRemovalInPeer{
    .name = "区域除一动态环(p604-0)",
    .maxParts = 15,
    .branches = {.firstLevel = 1, .levels = kAnySteps<5>, .needStep = false},
};

// The target sees the end of a lead of two steps, which may cross the other places.
constexpr Loop kRemovalByTwoLinks{
    .name = "区域除一动态环(p625-0)",
    .maxParts = 15,
    .lead = {.kind = Lead::Kind::kGrown, .levels = kAnySteps<2>, .avoidsPivot = false},
    .branches = {.firstLevel = 3, .levels = kAnySteps<5>},
};

void find(const Board& board, const Loop& loop, Arguments arguments, int fewestEmptyCells,
          Recorder& found) {
  if (const std::optional<int> size = pivotSizeOf(arguments)) {
    findAroundLines(board, loop, *size, fewestEmptyCells, found);
  }
}

}  // namespace

void findRegionPlacementsByOneLink(const Board& board, Arguments arguments, Recorder& found) {
  find(board, kPlacementByOneLink.limitedTo(arguments.first), arguments, kFewestEmptyCells, found);
}

void findRegionPlacementsByTwoLinks(const Board& board, Arguments arguments, Recorder& found) {
  find(board, kPlacementByTwoLinks.limitedTo(arguments.first), arguments, kFewestEmptyCells, found);
}

void findRegionRemovalsInPeers(const Board& board, Arguments arguments, Recorder& found) {
  if (arguments.first < 1) return;
  // The first step is not counted in the depth.
  const int steps = 1 + std::min(arguments.first, 4);
  find(board, kRemovalInPeer.limitedTo(steps), arguments, kFewestEmptyCells, found);
}

void findRegionRemovalsByTwoLinks(const Board& board, Arguments arguments, Recorder& found) {
  find(board, kRemovalByTwoLinks, arguments, kFewestEmptyCellsForGrownRemoval, found);
}

}  // namespace qelvani::forcing
