/*
 * Lower-cases UTF-8 text one code point at a time. ToLowerUnicode decodes a sequence, maps it
 * through ToLowerRune and encodes the result, which may take fewer or more bytes than the source.
 * The mapping is a binary search in a constant table, so it depends on no locale.
 */
#include "gdnative/registry/unicode_lower.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace gdnative::registry {
namespace {

// The runes lo, lo+stride, ..., hi map to rune + delta; see
// lower_case_table_gen.go. Sorted by lo, not overlapping.
struct LowerRun {
  char32_t lo;
  char32_t hi;
  int32_t stride;
  int32_t delta;
};

constexpr LowerRun kLowerRuns[] = {
#include "gdnative/registry/lower_case_table.inc"
};

// Decodes one well-formed UTF-8 sequence at the front of `text`, returning
// its length, or 0 when the first byte does not start one.
size_t DecodeRune(std::string_view text, char32_t* rune) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  const unsigned char lead = byte(0);
  size_t length;
  char32_t value;
  char32_t min;
  if (lead < 0x80) {
    *rune = lead;
    // The lead bytes 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    if (!continuation(i)) return 0;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // Catches what the lead byte alone cannot: E0 80 80 decodes to 0, below the minimum 0x800; ED A0
  // 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *rune = value;
  return length;
}

// Example: 0x3C3 takes the two-byte branch and becomes CF 83.
void EncodeRune(char32_t rune, std::string* out) {
  if (rune < 0x80) {
    out->push_back(static_cast<char>(rune));
  } else if (rune < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (rune >> 6)));
    out->push_back(static_cast<char>(0x80 | (rune & 0x3F)));
  } else if (rune < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (rune >> 12)));
    out->push_back(static_cast<char>(0x80 | ((rune >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (rune & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (rune >> 18)));
    out->push_back(static_cast<char>(0x80 | ((rune >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((rune >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (rune & 0x3F)));
  }
}

}  // namespace

char32_t ToLowerRune(char32_t rune) {
  if (rune < 0x80) return rune >= 'A' && rune <= 'Z' ? rune + ('a' - 'A') : rune;
  // Finds the first run starting beyond the rune; since runs are sorted and do not overlap, only
  // the one before it can contain the rune.
  const auto* after = std::upper_bound(std::begin(kLowerRuns), std::end(kLowerRuns), rune,
                                       [](char32_t r, const LowerRun& run) { return r < run.lo; });
  if (after == std::begin(kLowerRuns)) return rune;
  const LowerRun& run = *std::prev(after);
  // With lo 0x100, stride 2 and delta 1, 0x100 maps to 0x101 while 0x101 stays as it is.
  if (rune > run.hi || (rune - run.lo) % run.stride != 0) return rune;
  // Signed arithmetic, because delta may be negative: 0x212A maps down to 0x6B, a delta of -8383.
  return static_cast<char32_t>(static_cast<int32_t>(rune) + run.delta);
}

std::string ToLowerUnicode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t rune;
    const size_t length = DecodeRune(text, &rune);
    // Dropping just one byte lets decoding resume at the next: C0 80 51 copies two bytes, then
    // lowers Q.
    if (length == 0) {
      out.push_back(text.front());
      text.remove_prefix(1);
      continue;
    }
    EncodeRune(ToLowerRune(rune), &out);
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace gdnative::registry
