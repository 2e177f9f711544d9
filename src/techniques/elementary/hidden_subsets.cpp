// Hidden pairs, triples and quads. If k digits of a house have only k places between them, those
// places are all theirs and can hold no other digit.
//
// Each house offers one subset a run: the first that turns up, whether or not it strikes anything.

#include "techniques/elementary/elementary.h"

namespace qelvani::elementary {
namespace {

constexpr NamesView kNames{"隐性数对摒除法 (p39)", "英文名：Hidden Subset"};

struct Subset {
  DigitSet digits;
  CellSet base;     // The places of the first digit.
  CellSet added{};  // The place that makes a quad out of three.
};

// What a house offers when its first subset is of no use.
constexpr Subset kFalseStart{};

class HouseSurvey {
 public:
  HouseSurvey(const Board& board, House house) : emptyCount_(board.emptyCells(house).size()) {
    for (Digit digit : kDigits) {
      places_[digit] = board.places(digit, house);
      withPlaces_[places_[digit].size()] |= digit;
    }
  }

  std::optional<Subset> firstSubset() const {
    std::optional<Subset> subset;
    if (emptyCount_ > 2) subset = pair();
    if (!subset && emptyCount_ > 3) subset = onThreePlaces();
    if (!subset && emptyCount_ > 4) subset = onFourPlaces();
    return subset;
  }

 private:
  std::optional<Subset> pair() const {
    for (Digit first : withPlaces_[2]) {
      const DigitSet twins = confinedTo(places_[first], withPlaces_[2].after(first));
      if (twins.any()) return Subset{{first, twins.first()}, places_[first]};
    }
    return std::nullopt;
  }

  std::optional<Subset> onThreePlaces() const {
    for (Digit first : withPlaces_[3]) {
      Subset subset{first, places_[first]};
      int strays = 0;  // Digits with one place off the base.
      for (Digit digit : withPlaces_[3].after(first)) {
        const CellSet beyond = places_[digit] - subset.base;
        if (beyond.size() > 1) continue;
        subset.digits |= digit;
        subset.added |= beyond;
        strays += beyond.size();
      }
      if (subset.digits.size() == 3) return strays == 0 ? subset : kFalseStart;
      if (fillUp(subset, strays == 0 ? 3 : 4)) return strays <= 1 ? subset : kFalseStart;
    }
    return std::nullopt;
  }

  std::optional<Subset> onFourPlaces() const {
    const DigitList firsts = withPlaces_[4];
    for (int i = 0; i < firsts.size();) {
      const CellSet base = places_[firsts[i]];
      Subset subset{confinedTo(base, withPlaces_[4].after(firsts[i])) | firsts[i], base};
      i += subset.digits.size();
      if (subset.digits.size() != 4) {
        subset.digits |= confinedTo(base - base.last(), withPlaces_[3]);
      }
      if (fillUp(subset, 4)) return subset;
    }
    return std::nullopt;
  }

  // Adds two-place digits until the subset has `size` digits, and tells whether it has.
  bool fillUp(Subset& subset, int size) const {
    for (Digit digit : confinedTo(subset.base | subset.added, withPlaces_[2])) {
      if (subset.digits.size() == size) break;
      if (subset.base.contains(places_[digit].first())) subset.digits |= digit;
    }
    return subset.digits.size() == size;
  }

  DigitSet confinedTo(CellSet cells, DigitSet digits) const {
    return digits.where([&](Digit digit) { return places_[digit].within(cells); });
  }

  int emptyCount_;
  PerDigit<CellSet> places_;
  std::array<DigitSet, 10> withPlaces_{};  // The digits, by their number of places.
};

}  // namespace

void findHiddenSubsets(const Board& board, Recorder& found) {
  found.limitParts(9);
  for (House house : kHouses) {
    const std::optional<Subset> subset = HouseSurvey(board, house).firstSubset();
    if (!subset) continue;
    CellList cause = subset->base;
    cause.append(subset->added);
    found.keepOnly(subset->digits, subset->base | subset->added, cause);
    found.commit(kNames);
  }
}

}  // namespace qelvani::elementary
