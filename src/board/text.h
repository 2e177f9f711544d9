/*
 * Trims and parses text without copying it, so a trimmed view lasts only as long as its source.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace qelvani {

constexpr std::string_view trimmed(std::string_view text, std::string_view blanks = " ") {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// None unless the whole text is a whole number.
inline std::optional<int> parseNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // For "12a" the parse succeeds but stops at the a; empty or overflowing text sets the error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace qelvani
