#include "model/godot_name.h"

#include "unicode/unicode.h"
#include "unicode/utf8.h"

namespace quillon::model {
namespace {

// The test looks at a single byte, not at the decoded character: a name
// such as "VÄrger" qualifies through its UTF-8 lead byte 0xC3, which is
// Latin-1 Ã.
bool IsLatin1Upper(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xD6) || (byte >= 0xD8 && byte <= 0xDE);
}

}  // namespace

std::string GodotNameFor(std::string_view go_name) {
  // A lone "V" has no second character to test, so it is an ordinary name.
  if (go_name.size() < 2 || go_name[0] != 'V' || !IsLatin1Upper(static_cast<unsigned char>(go_name[1]))) {
    return std::string(go_name);
  }
  std::string name = "_";
  name += ToLowerUnicode(go_name.substr(1));
  return name;
}

std::string ToLowerUnicode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const unicode::Decoded d = unicode::DecodeRune(text);
    if (d.rune == unicode::kRuneError && d.width == 1) {
      out.push_back(text.front());
    } else {
      unicode::AppendRune(&out, unicode::ToLower(d.rune));
    }
    text.remove_prefix(static_cast<size_t>(d.width));
  }
  return out;
}

}  // namespace quillon::model
