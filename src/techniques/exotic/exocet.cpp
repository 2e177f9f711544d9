/*
 * Hands a drawn-up deduction to the recorder, strikes first, since without any there is nothing to
 * paint or commit.
 */
#include "techniques/exotic/exocet.h"

namespace qelvani::exotic {

void Exocet::record(Recorder& found) const {
  for (const auto& [digits, cells] : strikes_) found.strike(digits, cells, base_ | cause_);
  if (!found.hasStrikes()) return;
  found.classify(cover_, ColourClass::kSecond);
  // Cover cells in the base's chute are in both sets, so this classifies them a second time.
  found.classify(firstClass_, ColourClass::kFirst);
  for (const auto& [digits, cells] : highlights_) found.highlightCandidates(cells, digits);
  found.highlightCandidates(base_);
  found.commit({names_.chinese, names_.english});
}

}  // namespace qelvani::exotic
