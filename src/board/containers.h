/*
 * Provides the fixed-size storage that the cell, digit and house types build on. ArrayBy turns a
 * key into a position through its index(), so a key type needs index() and a kCount above every
 * index. InlineVector keeps its items in place with a separate size, and adding items goes through
 * push_back, where the bound is enforced.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "board/small_set.h"

namespace qelvani {

// One value for each cell, digit or house.
template <typename Key, typename Value>
class ArrayBy {
 public:
  constexpr Value& operator[](Key key) { return values_[key.index()]; }
  constexpr const Value& operator[](Key key) const { return values_[key.index()]; }
  constexpr void fill(const Value& value) { values_.fill(value); }
  constexpr auto begin() { return values_.begin(); }
  constexpr auto end() { return values_.end(); }
  constexpr auto begin() const { return values_.begin(); }
  constexpr auto end() const { return values_.end(); }
  constexpr bool operator==(const ArrayBy& other) const { return values_ == other.values_; }

 private:
  std::array<Value, Key::kCount> values_{};
};

// A list of bounded length that never allocates. Growing past the bound is a programming error.
template <typename T, int kCapacity>
class InlineVector {
  // The size is kept in eight bits, which hold at most 255.
  static_assert(kCapacity < 256);

 public:
  using value_type = T;

  constexpr InlineVector() = default;
  constexpr InlineVector(std::initializer_list<T> items) { append(items); }
  // The members of a set, in ascending order.
  template <std::same_as<T> Element>
  constexpr InlineVector(SmallSet<Element> set) {
    append(set);
  }
  template <int kOther>
  constexpr InlineVector(const InlineVector<T, kOther>& other) {
    append(other);
  }

  constexpr int size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr bool contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  constexpr T& operator[](int i) {
    assert(0 <= i && i < size_);
    return items_[i];
  }
  constexpr const T& operator[](int i) const {
    assert(0 <= i && i < size_);
    return items_[i];
  }
  constexpr T& front() { return (*this)[0]; }
  constexpr const T& front() const { return (*this)[0]; }
  constexpr T& back() { return (*this)[size_ - 1]; }
  constexpr const T& back() const { return (*this)[size_ - 1]; }
  constexpr T* begin() { return items_.data(); }
  constexpr T* end() { return begin() + size_; }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return begin() + size_; }

  constexpr void push_back(const T& item) {
    // Checked in every build, unlike the asserts, and before anything is written, so a full list
    // stays as it was. An append that overflows keeps the items that fitted: adding three to a
    // list with one free slot stores the first, then throws.
    if (size_ >= kCapacity) throw std::length_error("InlineVector is full");
    items_[size_++] = item;
  }
  // The default type lets a braced list be passed, from which Range could not be deduced.
  template <typename Range = std::initializer_list<T>>
  constexpr void append(const Range& items) {
    for (const T& item : items) push_back(item);
  }
  constexpr void pop_back() { truncate(size_ - 1); }
  constexpr void truncate(int newSize) {
    assert(0 <= newSize && newSize <= size_);
    size_ = static_cast<std::uint8_t>(newSize);
  }
  constexpr void clear() { size_ = 0; }

  constexpr bool operator==(const InlineVector& other) const {
    // Only the items in use count: after pushing 4 and 7 and popping once, the list equals one
    // that holds just 4, though 7 is still in the array.
    return std::equal(begin(), end(), other.begin(), other.end());
  }

 private:
  std::array<T, kCapacity> items_{};
  std::uint8_t size_ = 0;
};

// The cells or digits of a list, without their order.
template <typename Element, int kCapacity>
constexpr SmallSet<Element> setOf(const InlineVector<Element, kCapacity>& list) {
  // Duplicates merge: 4, 7, 4 gives a set of two.
  SmallSet<Element> set;
  for (Element element : list) set |= element;
  return set;
}

}  // namespace qelvani
