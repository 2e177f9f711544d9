// Forcing loops around a cell. It must take one of its three or four candidates, so a digit that
// each of them places, or removes, is decided. No branch starts by switching digits in the pivot.

#include "techniques/forcing/forcing.h"
#include "techniques/forcing/loop.h"

namespace qelvani::forcing {
namespace {

constexpr Level kFirstStep{.switches = false};
constexpr Level kStrongLink{.bivalueCells = false};

// The lead places its own digit across a conjugate pair.
constexpr Loop kPlacementByOneLink{
    .name = "单元格唯一动态环(p715-1)",
    .aim = Aim::kPlace,
    .lead = {Lead::Kind::kConjugatePair},
    .branches = {.firstLevel = 2, .levels = kLevelsAfterConjugatePair},
    .style = {.listing = Style::Listing::kTargetInFront},
};

// The lead places a digit two steps away. The other branches may pass through that cell.
constexpr std::array kPlacingLead = {kFirstStep, kStrongLink};
constexpr std::array kPlacingLevels = {kFirstStep, Level{}, Level{}, kStrongLink};
constexpr Loop kPlacementByTwoLinks{
    .name = "单元格唯一动态环(p613-2)",
    .aim = Aim::kPlace,
    .lead = {Lead::Kind::kGrown, kPlacingLead},
    .branches = {.firstLevel = 3, .levels = kPlacingLevels, .avoidTarget = false},
    .style = {.listing = Style::Listing::kLastCellLeftOut},
};
constexpr int kTooManyPivots = 20;

// The target is a peer of the pivot, and every other branch must end in sight of it.
constexpr Level kPassing{.arrivals = Arrivals::kNone};
constexpr std::array kPassingLevels = {Level{.switches = false, .arrivals = Arrivals::kNone},
                                       kPassing, kPassing, kPassing};
constexpr Loop kRemovalInPeer{
    .name = "单元格除一动态环(p704-0)",
    .maxParts = 9,
    .branches = {.firstLevel = 2, .levels = kPassingLevels},
    .style = {.listing = Style::Listing::kTargetInFront},
};

// The target sees the end of a lead of two steps. A branch may also put another digit in its cell.
constexpr Level kSwitchArrives{.arrivals = Arrivals::kBySwitch};
constexpr std::array kRemovingLead = {kFirstStep, Level{}};
constexpr std::array kRemovingLevels = {Level{.switches = false, .arrivals = Arrivals::kNone},
                                        kSwitchArrives, kSwitchArrives, kSwitchArrives, Level{}};
constexpr Loop kRemovalByTwoLinks{
    .name = "单元格除一动态环(p725-0)",
    .maxParts = 15,
    .lead = {Lead::Kind::kGrown, kRemovingLead},
    .branches = {.firstLevel = 3, .levels = kRemovingLevels},
};

}  // namespace

void findCellPlacementsByOneLink(const Board& board, Arguments arguments, Recorder& found) {
  if (const std::optional<int> size = pivotSizeOf(arguments)) {
    findAroundCells(board, kPlacementByOneLink.limitedTo(arguments.first), *size, found);
  }
}

void findCellPlacementsByTwoLinks(const Board& board, Arguments arguments, Recorder& found) {
  const std::optional<int> size = pivotSizeOf(arguments);
  if (size && board.cellsWithCount(*size).size() < kTooManyPivots) {
    findAroundCells(board, kPlacementByTwoLinks.limitedTo(arguments.first), *size, found);
  }
}

void findCellRemovalsInPeers(const Board& board, Recorder& found) {
  findAroundCells(board, kRemovalInPeer, 4, found);
}

void findCellRemovalsByTwoLinks(const Board& board, Recorder& found) {
  findAroundCells(board, kRemovalByTwoLinks, 3, found);
}

}  // namespace qelvani::forcing
