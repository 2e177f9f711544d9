#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program thinks in UTF-8; its tables are in GBK.
namespace qelvani {

// None if GBK lacks one of the characters.
std::optional<std::string> toGbk(std::string_view utf8);
// None if the bytes are not GBK. Half a character at the end, as a narrow field leaves, is dropped.
std::optional<std::string> fromGbk(std::string_view gbk);

}  // namespace qelvani
