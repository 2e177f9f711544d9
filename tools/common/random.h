#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "board/small_set.h"

namespace qelvani::tools {

// The same numbers from the same seed with any standard library, which its distributions and
// std::shuffle do not promise.
class Random {
 public:
  // Streams of one seed are independent, so that work can be shared among threads.
  explicit Random(std::uint32_t seed, std::uint32_t stream = 0) {
    std::seed_seq sequence{seed, stream};
    engine_.seed(sequence);
  }

  int below(int bound) { return static_cast<int>(engine_() % bound); }
  bool oneIn(int chances) { return below(chances) == 0; }

  template <typename Element>
  Element pick(SmallSet<Element> set) {
    return set.nth(below(set.size()));
  }
  template <typename Range>
  void shuffle(Range& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
      std::swap(items[i], items[below(i + 1)]);
    }
  }
  template <typename Element>
  std::vector<Element> shuffled(SmallSet<Element> set) {
    std::vector<Element> items(set.begin(), set.end());
    shuffle(items);
    return items;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace qelvani::tools
