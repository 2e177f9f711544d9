#pragma once

// A dynamic chain ends in a contradiction: of three alternatives, one of which must be true, its
// start rules out two and a grown branch the third.

#include <array>
#include <string_view>

#include "techniques/dynamic/growth.h"

namespace qelvani::dynamic {

inline constexpr std::string_view kContradiction = "Forcing Chain Contradiction in";

// Grows that last branch, through the levels from `firstLevel` to 5.
inline std::optional<Branch> growContradiction(const DynamicLinks& links, const Branch& start,
                                               int firstLevel, Candidate lastAlternative) {
  static constexpr std::array<Level, 5> kLevels{};
  return growToTarget(links, start,
                      {.firstLevel = firstLevel,
                       .levels = std::span(kLevels).subspan(firstLevel - 1),
                       .target = Target{lastAlternative},
                       .prefersShorter = true});
}

}  // namespace qelvani::dynamic
