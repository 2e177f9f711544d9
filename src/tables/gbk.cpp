/*
 * Converts whole strings between UTF-8 and GBK with iconv, opening a converter for each call that
 * needs one.
 */
#include "tables/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace qelvani {
namespace {

std::optional<std::string> convert(std::string_view text, const char* from, const char* to) {
  // ASCII bytes are the same in both encodings, so such text, even empty, is returned as it is.
  if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) {
    return std::string(text);
  }
  iconv_t converter = iconv_open(to, from);
  if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;

  std::string input(text);
  // Enough both ways: a two-byte GBK character takes at most three bytes in UTF-8.
  std::string output(3 * text.size(), '\0');
  char* unread = input.data();
  char* unwritten = output.data();
  std::size_t unreadSize = input.size();
  std::size_t room = output.size();
  // EINVAL means that the input ends inside a character; what came before it is kept.
  const bool converted =
      iconv(converter, &unread, &unreadSize, &unwritten, &room) != SIZE_MAX || errno == EINVAL;
  iconv_close(converter);
  if (!converted) return std::nullopt;
  output.resize(output.size() - room);
  return output;
}

}  // namespace

std::optional<std::string> toGbk(std::string_view utf8) { return convert(utf8, "UTF-8", "GBK"); }

std::optional<std::string> fromGbk(std::string_view gbk) { return convert(gbk, "GBK", "UTF-8"); }

}  // namespace qelvani
