/*
 * Converts between UTF-8 bytes and code points and classifies code points. Classification answers
 * ASCII with direct comparisons and sends the rest to a binary search over generated range tables.
 * Validation is built on the decoder, and code point formatting on the print class and the
 * encoder.
 */
#include "gosyntax/unicode.h"

#include <algorithm>
#include <cstdio>

namespace gosyntax::unicode {
namespace {

// Both ends are inclusive.
struct RuneRange {
  char32_t lo, hi;
};

#include "gosyntax/unicode_tables.inc"

// Needs ranges sorted by `lo` and not overlapping, because a single candidate is checked: the last
// range starting at or before `r`. With {10,20} and {30,40}, 25 finds the second range, steps back
// to the first and fails since 25 > 20; 5 finds the first range and has no predecessor.
template <size_t N>
bool InTable(const RuneRange (&table)[N], char32_t r) {
  const RuneRange* it =
      std::upper_bound(table, table + N, r, [](char32_t value, const RuneRange& range) { return value < range.lo; });
  return it != table && r <= (it - 1)->hi;
}

}  // namespace

Decoded DecodeRune(const char* s, size_t n) {
  if (n == 0) return {kRuneError, 0};
  const auto* u = reinterpret_cast<const unsigned char*>(s);
  const unsigned char c0 = u[0];
  if (c0 < 0x80) return {c0, 1};
  // The accepted second-byte ranges exclude overlong forms, surrogates and
  // code points above U+10FFFF, as in Go's utf8 package.
  unsigned char lo = 0x80, hi = 0xBF;
  int width;
  char32_t r;
  if (c0 >= 0xC2 && c0 <= 0xDF) {
    width = 2;
    r = c0 & 0x1F;
  } else if (c0 >= 0xE0 && c0 <= 0xEF) {
    width = 3;
    r = c0 & 0x0F;
    // E0 9F BF would spell U+07FF, which fits in two bytes.
    if (c0 == 0xE0) lo = 0xA0;
    // ED A0 80 would be the surrogate U+D800.
    if (c0 == 0xED) hi = 0x9F;
  } else if (c0 >= 0xF0 && c0 <= 0xF4) {
    width = 4;
    r = c0 & 0x07;
    if (c0 == 0xF0) lo = 0x90;
    if (c0 == 0xF4) hi = 0x8F;
  } else {
    // Stray continuation bytes, C0, C1 and F5 to FF cannot start a sequence.
    return {kRuneError, 1};
  }
  // Must precede the reads of u[1] and beyond.
  if (n < static_cast<size_t>(width)) return {kRuneError, 1};
  if (u[1] < lo || u[1] > hi) return {kRuneError, 1};
  // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 0x29 = 0xE9.
  r = (r << 6) | (u[1] & 0x3F);
  for (int i = 2; i < width; ++i) {
    if (u[i] < 0x80 || u[i] > 0xBF) return {kRuneError, 1};
    r = (r << 6) | (u[i] & 0x3F);
  }
  return {r, width};
}

bool ValidString(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    Decoded d = DecodeRune(s.data() + i, s.size() - i);
    // A correctly encoded U+FFFD also yields kRuneError but with width 3, so the width is what
    // marks an error.
    if (d.rune == kRuneError && d.width == 1) return false;
    i += d.width;
  }
  return true;
}

void AppendRune(std::string* out, char32_t r) {
  if (r > kMaxRune || (r >= 0xD800 && r <= 0xDFFF)) r = kRuneError;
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

bool IsLetter(char32_t r) {
  // Setting bit 0x20 folds upper case onto lower; '@', '[' and '_' land outside a to z.
  if (r < 0x80) return (r | 0x20) >= 'a' && (r | 0x20) <= 'z';
  return InTable(kLetterRanges, r);
}

bool IsDigit(char32_t r) {
  if (r < 0x80) return r >= '0' && r <= '9';
  return InTable(kDigitRanges, r);
}

bool IsGraphic(char32_t r) {
  if (r < 0x80) return r >= 0x20 && r < 0x7F;
  return InTable(kGraphicRanges, r);
}

bool IsPrint(char32_t r) {
  if (r < 0x80) return r >= 0x20 && r < 0x7F;
  return InTable(kPrintRanges, r);
}

bool IsSpace(char32_t r) {
  if (r < 0x80) return r == ' ' || (r >= '\t' && r <= '\r');
  return InTable(kSpaceRanges, r);
}

std::string FormatCodePoint(char32_t r) {
  char buf[16];
  // At least four digits; even a full 32-bit value needs just 11 bytes with its terminator.
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(r));
  std::string out = buf;
  // Without the range test, AppendRune would show a replacement character for an out-of-range
  // value.
  if (r <= kMaxRune && IsPrint(r)) {
    out += " '";
    AppendRune(&out, r);
    out += "'";
  }
  return out;
}

}  // namespace gosyntax::unicode
