/*
 * Stores a digit as an index from 0 to 8, so that it can serve directly as a key for ArrayBy,
 * while value() and the constructor speak in 1 to 9.
 */
#pragma once

#include <cassert>
#include <compare>
#include <cstdint>

#include "board/containers.h"
#include "board/small_set.h"

namespace qelvani {

// One of the digits 1 to 9.
class Digit {
 public:
  static constexpr int kCount = 9;

  constexpr Digit() = default;
  // Zero has no representation, as 0 - 1 would wrap to 255; an empty cell therefore needs an
  // optional, as in Grid.
  constexpr explicit Digit(int value) : index_(static_cast<std::uint8_t>(value - 1)) {
    assert(1 <= value && value <= 9);
  }
  static constexpr Digit fromIndex(int index) { return Digit(index + 1); }

  constexpr int value() const { return index_ + 1; }
  constexpr int index() const { return index_; }
  constexpr auto operator<=>(const Digit&) const = default;

 private:
  std::uint8_t index_ = 0;
};

using DigitSet = SmallSet<Digit>;
using DigitList = InlineVector<Digit, 15>;
template <typename Value>
using PerDigit = ArrayBy<Digit, Value>;

inline constexpr DigitSet kDigits = DigitSet::all();

}  // namespace qelvani
