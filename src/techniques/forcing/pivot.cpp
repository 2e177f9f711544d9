/*
 * Builds pivots from a cell or from a digit's places in a line, turns them so that each
 * alternative comes first once, and records what a finished loop decides.
 */
#include "techniques/forcing/pivot.h"

#include <algorithm>
#include <string>

namespace qelvani::forcing {

Pivot Pivot::inCell(Cell cell, DigitSet candidates) {
  Pivot pivot{{}, cell};
  for (Digit digit : candidates) pivot.alternatives.push_back({cell, digit});
  return pivot;
}

Pivot Pivot::inLine(Digit digit, CellSet places) {
  Pivot pivot{{}, places};
  for (Cell place : places) pivot.alternatives.push_back({place, digit});
  return pivot;
}

void Pivot::rotate() {
  // A pivot in one cell brings its last alternative to the front, so 2, 5, 8 becomes 8, 2, 5. One
  // in a line sends its first to the back, so A, B, C becomes B, C, A.
  Candidate* const next = cells.size() == 1 ? alternatives.end() - 1 : alternatives.begin() + 1;
  std::rotate(alternatives.begin(), next, alternatives.end());
}

std::optional<int> pivotSizeOf(Arguments arguments) {
  if (arguments.second != 1 && arguments.second != 2) return std::nullopt;
  return arguments.second + 2;
}

void conclude(const Pivot& pivot, const dynamic::Figure& figure, dynamic::Target target,
              std::string_view name, Recorder& found) {
  const auto [cell, digit] = target.candidate;
  if (target.aim == dynamic::Target::Aim::kPlace) {
    found.keepOnly(digit, cell, figure);
  } else {
    found.strike(digit, cell, figure);
  }
  figure.show(found);
  found.mark(pivot.cells, CellCode::kSecondSet);
  const std::string chinese = (pivot.size() == 3 ? "三数" : "四数") + std::string(name);
  found.commit({chinese, "Forcing Chain Contradiction in"});
}

}  // namespace qelvani::forcing
