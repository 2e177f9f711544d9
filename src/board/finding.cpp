/*
 * Summarises the parts of a finding: which cells they strike or mark, whose names head the whole,
 * and one sorted list of strikes.
 */
#include "board/finding.h"

#include <algorithm>

namespace qelvani {
namespace {

std::string leadingName(const std::vector<Part>& parts, std::string Names::*language) {
  const Part* leader = nullptr;
  for (const Part& part : parts) {
    if ((part.names.*language).empty() || part.namedCells.empty()) continue;
    // On a tie the later part wins: first cells 15, 12 and 12 make the third part the leader.
    if (!leader || part.namedCells.first() <= leader->namedCells.first()) leader = &part;
  }
  return leader ? leader->names.*language : std::string();
}

}  // namespace

CellSet Part::struckCells() const {
  CellSet cells;
  for (const Strike& strike : strikes) cells |= strike.cell;
  return cells;
}

CellSet Part::patternCells() const {
  return kCells.where([&](Cell cell) { return marks[cell].digits.any(); });
}

const Strike& Part::leadingStrike() const {
  // There must be a strike, as an empty list has no element to refer to; of several in the lowest
  // cell, min_element returns the one made first.
  return *std::ranges::min_element(strikes, {}, &Strike::cell);
}

Names Finding::headline() const {
  return {leadingName(parts, &Names::chinese), leadingName(parts, &Names::english)};
}

std::vector<Candidate> Finding::struck() const {
  std::vector<Candidate> candidates;
  for (const Part& part : parts) {
    for (const Strike& strike : part.strikes) candidates.push_back({strike.cell, strike.digit});
  }
  std::ranges::sort(candidates);
  return candidates;
}

}  // namespace qelvani
