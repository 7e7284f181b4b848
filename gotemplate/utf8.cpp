/*
 * Decodes, encodes, counts and validates UTF-8, and sorts code points into letters, digits and
 * printable characters. DecodeRune does the core work, and the functions that walk over text
 * advance by the width it returns. Malformed input gives kRuneError with width 1, so a walk
 * resumes at the next byte, while width 0 means empty input. Classification tests ASCII directly
 * and searches range tables for the rest.
 */
#include "gotemplate/utf8.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace gotemplate::utf8 {
namespace {

struct RuneRange {
  char32_t lo;
  char32_t hi;
};

#include "gotemplate/unicode_tables.inc"

// Binary search that needs the ranges sorted by lo and not overlapping. upper_bound finds the
// first range starting after r, so only the one before it can hold r; if there is none, r lies
// below the whole table.
template <size_t N>
bool InRanges(const RuneRange (&ranges)[N], char32_t r) {
  const RuneRange* it = std::upper_bound(std::begin(ranges), std::end(ranges), r,
                                         [](char32_t x, const RuneRange& range) { return x < range.lo; });
  return it != std::begin(ranges) && r <= (it - 1)->hi;
}

bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

}  // namespace

Decoded DecodeRune(std::string_view s) {
  if (s.empty()) return {kRuneError, 0};
  const auto b0 = static_cast<uint8_t>(s[0]);
  if (b0 < 0x80) return {b0, 1};
  // The second byte's valid range depends on the first byte; this rejects
  // overlong forms, surrogates and values above kMaxRune exactly as Go does.
  size_t need;
  uint8_t lo = 0x80, hi = 0xBF;
  char32_t r;
  // C0 and C1 are left out because they could only encode values below 0x80, which must take one
  // byte.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 2;
    r = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 3;
    r = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 4;
    r = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return {kRuneError, 1};
  }
  if (s.size() < need) {
    // Truncated: still invalid if the bytes present are wrong, but the
    // width is one either way.
    return {kRuneError, 1};
  }
  const auto b1 = static_cast<uint8_t>(s[1]);
  if (b1 < lo || b1 > hi) return {kRuneError, 1};
  // Each further byte adds six low bits. For E2 82 AC, r goes from 0x2 to 0x82 and then to 0x20AC.
  r = (r << 6) | (b1 & 0x3F);
  for (size_t i = 2; i < need; ++i) {
    const auto b = static_cast<uint8_t>(s[i]);
    if (!IsContinuation(b)) return {kRuneError, 1};
    r = (r << 6) | (b & 0x3F);
  }
  return {r, need};
}

Decoded DecodeLastRune(std::string_view s) {
  if (s.empty()) return {kRuneError, 0};
  const size_t end = s.size();
  if (static_cast<uint8_t>(s[end - 1]) < 0x80) return {static_cast<uint8_t>(s[end - 1]), 1};
  // Walk back to the start of the last rune, at most four bytes.
  const size_t limit = end >= 4 ? end - 4 : 0;
  size_t start = end - 1;
  while (start > limit && IsContinuation(static_cast<uint8_t>(s[start]))) --start;
  const Decoded d = DecodeRune(s.substr(start));
  // The rune found must end exactly at the end of s. For C3 A9 80 the walk stops at C3, whose rune
  // is two bytes wide, so the stray 80 is reported alone as an error of width 1.
  if (start + d.width != end) return {kRuneError, 1};
  return d;
}

size_t RuneLen(char32_t r) {
  if (r < 0x80) return 1;
  if (r < 0x800) return 2;
  // Surrogates and values above kMaxRune get the length of the replacement that AppendRune writes
  // for them.
  if (!ValidRune(r)) return 3;
  if (r < 0x10000) return 3;
  return 4;
}

void AppendRune(std::string* out, char32_t r) {
  if (!ValidRune(r)) r = kRuneError;
  if (r < 0x80) {
    out->push_back(static_cast<char>(r));
  } else if (r < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (r >> 6)));
    out->push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else if (r < 0x10000) {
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

size_t RuneCount(std::string_view s) {
  size_t n = 0;
  // n rises once per rune or bad byte, so 61 FF C3 A9 counts as 3. The width is at least 1 here,
  // so the loop always advances.
  for (size_t i = 0; i < s.size(); ++n) {
    if (static_cast<uint8_t>(s[i]) < 0x80) {
      ++i;
    } else {
      i += DecodeRune(s.substr(i)).width;
    }
  }
  return n;
}

bool ValidString(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    if (static_cast<uint8_t>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const Decoded d = DecodeRune(s.substr(i));
    // The width matters: a correctly encoded U+FFFD decodes to the same rune but is three bytes
    // wide, and is valid.
    if (d.rune == kRuneError && d.width == 1) return false;
    i += d.width;
  }
  return true;
}

bool ValidRune(char32_t r) { return r < 0xD800 || (r > 0xDFFF && r <= kMaxRune); }

bool IsLetter(char32_t r) {
  // Setting bit 0x20 maps upper case onto lower case. The neighbours stay outside: '@' becomes
  // 0x60, just below 'a', and '[' becomes 0x7B, just above 'z'.
  if (r < 0x80) return (r | 0x20) >= 'a' && (r | 0x20) <= 'z';
  return InRanges(kLetterRanges, r);
}

bool IsDigit(char32_t r) {
  if (r < 0x80) return r >= '0' && r <= '9';
  return InRanges(kDigitRanges, r);
}

bool IsPrint(char32_t r) {
  if (r < 0x80) return r >= 0x20 && r <= 0x7E;
  return InRanges(kPrintRanges, r);
}

}  // namespace gotemplate::utf8
