/*
 * Converts between UTF-8 bytes and code points, and counts and validates encoded text. Bytes below
 * kRuneSelf are handled inline; a larger lead byte goes through DecodeRune to DecodeMultiByte,
 * which applies the well-formedness rules that backward decoding, counting and validation rely on.
 * Errors are reported in the result as kRuneError with width 1, so a caller can step over one bad
 * byte and resume.
 */
#include "unicode/utf8.h"

#include <cstdint>

namespace unicode {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

namespace internal {

// Needs n >= 1, since u[0] is read before any length check. DecodeRune has already handled empty
// input and ASCII.
Decoded DecodeMultiByte(const unsigned char* u, size_t n) {
  const unsigned char c0 = u[0];
  // The accepted second-byte range depends on the first byte; narrowing it
  // rejects overlong forms, surrogates and values above kMaxRune without
  // checking the decoded value, as Go's utf8 package does.
  unsigned char lo = 0x80, hi = 0xBF;
  int width;
  char32_t r;
  // 0xC0 and 0xC1 are left out because they could only encode values below 0x80.
  if (c0 >= 0xC2 && c0 <= 0xDF) {
    width = 2;
    r = c0 & 0x1F;
  } else if (c0 >= 0xE0 && c0 <= 0xEF) {
    width = 3;
    r = c0 & 0x0F;
    if (c0 == 0xE0) lo = 0xA0;
    if (c0 == 0xED) hi = 0x9F;
  } else if (c0 >= 0xF0 && c0 <= 0xF4) {
    width = 4;
    r = c0 & 0x07;
    if (c0 == 0xF0) lo = 0x90;
    if (c0 == 0xF4) hi = 0x8F;
  } else {
    return {kRuneError, 1};
  }
  // A truncated sequence is one bad byte, whatever the bytes present are.
  if (n < static_cast<size_t>(width)) return {kRuneError, 1};
  // Must follow the length check, which guarantees that u[1] exists.
  if (u[1] < lo || u[1] > hi) return {kRuneError, 1};
  r = (r << 6) | (u[1] & 0x3F);
  for (int i = 2; i < width; ++i) {
    if (!IsContinuation(u[i])) return {kRuneError, 1};
    r = (r << 6) | (u[i] & 0x3F);
  }
  return {r, width};
}

}  // namespace internal

Decoded DecodeLastRune(std::string_view s) {
  if (s.empty()) return {kRuneError, 0};
  const size_t end = s.size();
  const auto last = static_cast<unsigned char>(s[end - 1]);
  if (last < kRuneSelf) return {last, 1};
  // Walk back to the start of the last rune, at most four bytes.
  const size_t limit = end >= 4 ? end - 4 : 0;
  size_t start = end - 1;
  while (start > limit && IsContinuation(static_cast<unsigned char>(s[start]))) --start;
  const Decoded d = DecodeRune(s.substr(start));
  // The rune found must reach exactly to the end. For E6 97 A5 80 the walk stops at E6, which
  // decodes with width 3, not 4, so the stray 80 is reported alone.
  if (start + static_cast<size_t>(d.width) != end) return {kRuneError, 1};
  return d;
}

void AppendRune(std::string* out, char32_t r) {
  if (!ValidRune(r)) r = kRuneError;
  if (r < 0x80) {
    out->push_back(static_cast<char>(r));
  } else if (r < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (r >> 6)));
    out->push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else if (r < 0x10000) {
    // 0x65E5 gives E6 97 A5: the top 4 bits, then two groups of 6.
    out->push_back(static_cast<char>(0xE0 | (r >> 12)));
    out->push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (r >> 18)));
    out->push_back(static_cast<char>(0x80 | ((r >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (r & 0x3F)));
  }
}

int RuneLen(char32_t r) {
  if (r < 0x80) return 1;
  if (r < 0x800) return 2;
  if (!ValidRune(r) || r < 0x10000) return 3;
  return 4;
}

size_t RuneCount(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) {
    if (static_cast<unsigned char>(s[i]) < kRuneSelf) {
      ++i;
    } else {
      // The width is at least 1 here because input remains, so the loop always advances.
      i += static_cast<size_t>(DecodeRune(s.data() + i, s.size() - i).width);
    }
  }
  return n;
}

bool ValidString(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < kRuneSelf) {
      ++i;
      continue;
    }
    const Decoded d = DecodeRune(s.data() + i, s.size() - i);
    // Width tells a bad byte from an encoded U+FFFD, which has width 3.
    if (d.rune == kRuneError && d.width == 1) return false;
    i += static_cast<size_t>(d.width);
  }
  return true;
}

}  // namespace unicode
