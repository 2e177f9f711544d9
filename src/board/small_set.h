#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

namespace qelvani {

// A set of cells, digits or houses in one machine word or two. It iterates in ascending order, so
// "the first cell that ..." is always the first in board order.
//
// An Element has kCount values, numbered from 0 by index() and fromIndex().
template <typename Element>
class SmallSet {
  __extension__ using Wide = unsigned __int128;
  using Bits =
      std::conditional_t<(Element::kCount > 32), Wide,
                         std::conditional_t<(Element::kCount > 16), std::uint32_t, std::uint16_t>>;

 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Element;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Element;

    constexpr Iterator() = default;
    constexpr explicit Iterator(Bits rest) : rest_(rest) {}
    constexpr Element operator*() const { return Element::fromIndex(lowest(rest_)); }
    constexpr Iterator& operator++() {
      rest_ &= rest_ - 1;
      return *this;
    }
    constexpr Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }
    constexpr bool operator==(const Iterator&) const = default;

   private:
    Bits rest_ = 0;
  };

  constexpr SmallSet() = default;
  // An element stands for the set that holds only it, so that `places - pivot` reads as written.
  constexpr SmallSet(Element element) : bits_(bit(element)) {}
  constexpr SmallSet(std::initializer_list<Element> elements) {
    for (Element element : elements) bits_ |= bit(element);
  }
  static constexpr SmallSet all() { return fromBits((Bits{1} << Element::kCount) - 1); }

  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool any() const { return bits_ != 0; }
  constexpr int size() const { return std::popcount(low(bits_)) + std::popcount(high(bits_)); }

  constexpr bool contains(Element element) const { return (bits_ & bit(element)) != 0; }
  constexpr bool contains(SmallSet other) const { return (other.bits_ & ~bits_) == 0; }
  constexpr bool within(SmallSet other) const { return other.contains(*this); }
  constexpr bool intersects(SmallSet other) const { return (bits_ & other.bits_) != 0; }

  // first(), last() and nth(), which counts from 0, need the element to exist.
  constexpr Element first() const {
    assert(any());
    return Element::fromIndex(lowest(bits_));
  }
  constexpr Element last() const {
    assert(any());
    return Element::fromIndex(high(bits_) != 0 ? 127 - std::countl_zero(high(bits_))
                                               : 63 - std::countl_zero(low(bits_)));
  }
  constexpr Element nth(int n) const {
    assert(n < size());
    return *std::next(begin(), n);
  }
  constexpr std::optional<Element> firstIfAny() const {
    return any() ? std::optional(first()) : std::nullopt;
  }

  // The members that come after `element`, which need not be one itself.
  constexpr SmallSet after(Element element) const {
    return fromBits(bits_ & ~((bit(element) << 1) - 1));
  }
  template <typename Predicate>
  constexpr SmallSet where(Predicate holds) const {
    SmallSet chosen;
    for (Element element : *this) {
      if (holds(element)) chosen |= element;
    }
    return chosen;
  }
  template <typename Predicate>
  constexpr std::optional<Element> firstWhere(Predicate holds) const {
    for (Element element : *this) {
      if (holds(element)) return element;
    }
    return std::nullopt;
  }

  constexpr Iterator begin() const { return Iterator(bits_); }
  constexpr Iterator end() const { return Iterator(); }

  friend constexpr SmallSet operator&(SmallSet a, SmallSet b) {
    return fromBits(a.bits_ & b.bits_);
  }
  friend constexpr SmallSet operator|(SmallSet a, SmallSet b) {
    return fromBits(a.bits_ | b.bits_);
  }
  friend constexpr SmallSet operator^(SmallSet a, SmallSet b) {
    return fromBits(a.bits_ ^ b.bits_);
  }
  friend constexpr SmallSet operator-(SmallSet a, SmallSet b) {
    return fromBits(a.bits_ & ~b.bits_);
  }
  constexpr SmallSet operator~() const { return all() - *this; }
  constexpr SmallSet& operator&=(SmallSet other) { return *this = *this & other; }
  constexpr SmallSet& operator|=(SmallSet other) { return *this = *this | other; }
  constexpr SmallSet& operator^=(SmallSet other) { return *this = *this ^ other; }
  constexpr SmallSet& operator-=(SmallSet other) { return *this = *this - other; }
  constexpr bool operator==(const SmallSet&) const = default;

 private:
  static constexpr SmallSet fromBits(Bits bits) {
    SmallSet set;
    set.bits_ = bits;
    return set;
  }
  static constexpr Bits bit(Element element) { return Bits{1} << element.index(); }
  static constexpr std::uint64_t low(Bits bits) { return static_cast<std::uint64_t>(bits); }
  static constexpr std::uint64_t high(Bits bits) {
    return static_cast<std::uint64_t>(Wide{bits} >> 64);
  }
  static constexpr int lowest(Bits bits) {
    if constexpr (std::is_same_v<Bits, Wide>) {
      if (low(bits) == 0) return 64 + __builtin_ctzll(high(bits));
    }
    return __builtin_ctzll(low(bits));
  }

  Bits bits_ = 0;
};

// What is left of two cells, digits or houses without one of them.
template <typename Element>
constexpr Element otherThan(Element element, SmallSet<Element> two) {
  return (two - element).first();
}

// Two cells, digits or houses, first in ascending and then in descending order.
template <typename Element>
constexpr std::array<std::pair<Element, Element>, 2> bothOrders(SmallSet<Element> two) {
  return {{{two.first(), two.last()}, {two.last(), two.first()}}};
}

}  // namespace qelvani
