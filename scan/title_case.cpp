/*
 * Makes one pass over the UTF-8 text, carrying from rune to rune only whether the last one was a
 * separator.
 */
#include "scan/title_case.h"

#include "unicode/unicode.h"
#include "unicode/utf8.h"

namespace quillon::scan {
namespace {

bool IsSeparator(char32_t r) {
  if (r < 0x80) {
    const bool word = (r >= 'a' && r <= 'z') || (r >= 'A' && r <= 'Z') || (r >= '0' && r <= '9') || r == '_';
    return !word;
  }
  if (unicode::IsLetter(r) || unicode::IsDigit(r)) return false;
  // Other non-ASCII characters, punctuation included, do not separate words.
  return unicode::IsSpace(r);
}

char32_t ToTitle(char32_t r) {
  if (r >= 'a' && r <= 'z') return r - 'a' + 'A';
  if (r == U'\u0131') return 'I';  // dotless i
  if (r == U'\u017F') return 'S';  // long s
  return r;
}

}  // namespace

std::string TitleCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool after_separator = true;
  for (size_t at = 0; at < text.size();) {
    const unicode::Decoded d = unicode::DecodeRune(text.substr(at));
    const char32_t mapped = after_separator ? ToTitle(d.rune) : d.rune;
    if (mapped == d.rune) {
      out.append(text.substr(at, d.width));  // invalid bytes pass unchanged
    } else {
      unicode::AppendRune(&out, mapped);
    }
    // Judged on the rune as read, after it has been mapped: in "a.b" the dot sets the flag that
    // turns b into B.
    after_separator = IsSeparator(d.rune);
    at += d.width;
  }
  return out;
}

}  // namespace quillon::scan
