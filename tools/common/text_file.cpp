/*
 * Reads line-based data files and cuts lines into pieces. The pieces are views into the caller's
 * text, so they last only as long as it does. Malformed input ends in an InputError.
 */
#include "common/text_file.h"

#include <fmt/format.h>

#include <fstream>

#include "board/text.h"

namespace qelvani::tools {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Neighbouring separators give empty pieces: "a||b" cut at the bars yields three. The fields
// function needs them to keep its count, while words removes them.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (true) {
    const std::size_t end = text.find_first_of(separators);
    pieces.push_back(trimmed(text.substr(0, end), kBlanks));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::filesystem::path sourcePath(const std::filesystem::path& relative) {
  return QELVANI_SOURCE_DIR / relative;
}

void forEachLine(const std::filesystem::path& file,
                 const std::function<void(std::string_view)>& read) {
  std::ifstream input(file);
  // On some platforms a directory opens as a stream without an error, so it is ruled out
  // explicitly.
  if (!input || std::filesystem::is_directory(file)) {
    throw InputError(fmt::format("{}: cannot be read", file.string()));
  }
  std::string line;
  for (int lineNumber = 1; std::getline(input, line); ++lineNumber) {
    const std::string_view text = trimmed(line, kBlanks);
    if (text.empty() || text.front() == '#') continue;
    try {
      // The view points into a buffer that the next line overwrites, so the callback must copy
      // what it keeps.
      read(text);
    } catch (const InputError& error) {
      throw InputError(fmt::format("{}: line {}: {}", file.string(), lineNumber, error.what()));
    }
  }
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> pieces = split(text, " \t\n");
  std::erase(pieces, "");
  return pieces;
}

std::vector<std::string_view> fields(std::string_view line, std::size_t count) {
  std::vector<std::string_view> pieces = split(line, "|");
  if (pieces.size() != count) {
    throw InputError(fmt::format("expected {} fields, not {}", count, pieces.size()));
  }
  return pieces;
}

int number(std::string_view text) {
  if (const std::optional<int> parsed = parseNumber(text)) return *parsed;
  throw InputError(fmt::format("'{}' is not a number", text));
}

}  // namespace qelvani::tools
