// Pattern overlay. Lay all the templates of a digit on top of each other: one of them is the
// solution, so a place that none of them uses cannot hold the digit.

#include <fmt/format.h>

#include "techniques/trial/digit_templates.h"
#include "techniques/trial/trial.h"

namespace qelvani::trial {
namespace {

constexpr int kFewestPlaced = 1;
constexpr int kMostPlaced = 4;
constexpr int kMaxTemplates = 559;

// The places that no template uses. None are claimed when there are too many templates to show.
CellSet unusedPlaces(CellSet places) {
  CellSet unused = places;
  int count = 0;
  const bool listedAll = forEachTemplate(places, [&](CellSet cells) {
    unused -= cells;
    return ++count <= kMaxTemplates && unused.any();
  });
  return listedAll ? unused : CellSet();
}

}  // namespace

void findPatternOverlay(const Board& board, Recorder& found) {
  for (Digit digit : kDigits) {
    const int placed = board.placements(digit).size();
    if (placed < kFewestPlaced || placed > kMostPlaced) continue;
    const CellSet places = board.places(digit);
    const CellSet unused = unusedPlaces(places);
    if (!found.strike(digit, unused, places - unused)) continue;

    std::vector<CellSet> templates = allTemplates(places);
    found.commit({fmt::format("{}数{}图叠加摒除法(p561)", 9 - placed, templates.size())});
    found.attach(OverlayTemplates{digit, std::move(templates)});
    return;
  }
}

}  // namespace qelvani::trial
