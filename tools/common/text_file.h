#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace qelvani::tools {

struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A path within the project's source tree.
std::filesystem::path sourcePath(const std::filesystem::path& relative);

// Passes on each line that is neither blank nor a # comment. An InputError from `read` gains the
// file's name and the line's number.
void forEachLine(const std::filesystem::path& file,
                 const std::function<void(std::string_view)>& read);

std::vector<std::string_view> words(std::string_view text);
// The fields between the bars of a line, trimmed. There must be `count` of them.
std::vector<std::string_view> fields(std::string_view line, std::size_t count);
int number(std::string_view text);

}  // namespace qelvani::tools
