#pragma once

#include <array>

#include "techniques/dynamic/growth.h"

// The rules for steps that several loops share.
namespace qelvani::forcing {

using dynamic::Arrivals;
using dynamic::FarGroups;
using dynamic::Level;

template <int kCount>
inline constexpr std::array<Level, kCount> kAnySteps{};

// Steps on the way to a placement, which keep to single cells except across a box. The last is no
// bivalue step, since that never arrives.
inline constexpr Level kNarrowFirstStep{.switches = false, .farGroups = FarGroups::kOfBoxLinksOnly};
inline constexpr Level kNarrowStep{.farGroups = FarGroups::kOfBoxLinksOnly};
inline constexpr Level kNarrowLastStep{.bivalueCells = false,
                                       .farGroups = FarGroups::kOfBoxLinksOnly};

inline constexpr std::array kLevelsAfterConjugatePair = {kNarrowFirstStep, kNarrowStep, kNarrowStep,
                                                         kNarrowStep, kNarrowLastStep};

}  // namespace qelvani::forcing
