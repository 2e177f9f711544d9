#include "techniques/fish/match.h"

#include <algorithm>
#include <span>

namespace qelvani::fish {
namespace {

// Whether each set can have one of the open cells, no two of which see each other. One cell may
// serve several sets.
bool canServe(std::span<const CellSet> sets, CellSet open) {
  if (sets.empty()) return true;
  return std::ranges::any_of(sets.front() & open, [&](Cell pick) {
    return canServe(sets.subspan(1), open - peers(pick));
  });
}

}  // namespace

CellSet provenTargets(const DigitView& view, const Match& match) {
  // A house without places has its digit already, and asks for nothing.
  Houses wanting;
  for (CellSet set : match.baseSets) {
    if (view.has(set)) wanting.push_back(set);
  }
  return match.targets.where(
      [&](Cell target) { return !canServe(wanting, view.places() - peers(target)); });
}

bool report(const DigitView& view, const Match& match, Recorder& found) {
  const CellSet struck = provenTargets(view, match);
  if (struck.empty()) return false;

  const CellSet base = joined(match.baseSets);
  found.strike(view.digit(), struck, match.cause.value_or(view.places(base)));
  found.highlight(match.pattern.value_or(view.places(base) - struck), view.digit());
  found.mark(match.painted.value_or(base), CellCode::kSecondSet);
  found.mark(match.special, CellCode::kFirstSet);
  found.markFins(match.fins);
  return found.commit(match.names);
}

}  // namespace qelvani::fish
