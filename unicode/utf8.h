#ifndef QUILLON_UNICODE_UTF8_H_
#define QUILLON_UNICODE_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 with the semantics of Go's unicode/utf8 package: what counts as a
// well-formed sequence, how a bad one is reported, and how a code point that
// cannot be encoded is written.
namespace unicode {

constexpr char32_t kRuneError = 0xFFFD;  // stands for any invalid encoding
constexpr char32_t kMaxRune = 0x10FFFF;
constexpr char32_t kRuneSelf = 0x80;  // below this a rune is its own byte

struct Decoded {
  char32_t rune;
  int width;  // bytes taken; 0 only for an empty input
};

namespace internal {
Decoded DecodeMultiByte(const unsigned char* s, size_t n);
}  // namespace internal

// The first rune of the `n` bytes at `s`, as utf8.DecodeRune: an empty input
// gives {kRuneError, 0}; an invalid or truncated sequence, an overlong form,
// a surrogate or a value above kMaxRune gives {kRuneError, 1}. An encoded
// U+FFFD decodes as {kRuneError, 3}.
inline Decoded DecodeRune(const char* s, size_t n) {
  if (n == 0) return {kRuneError, 0};
  const auto* u = reinterpret_cast<const unsigned char*>(s);
  if (u[0] < kRuneSelf) return {u[0], 1};
  return internal::DecodeMultiByte(u, n);
}
inline Decoded DecodeRune(std::string_view s) { return DecodeRune(s.data(), s.size()); }

// The last rune of `s`, with the conventions of DecodeRune.
Decoded DecodeLastRune(std::string_view s);

// Whether `r` is a code point that UTF-8 can encode: not a surrogate, not
// above kMaxRune.
constexpr bool ValidRune(char32_t r) { return r < 0xD800 || (r > 0xDFFF && r <= kMaxRune); }

// Appends the UTF-8 encoding of `r`; a rune that is not ValidRune is written
// as kRuneError, as utf8.AppendRune does.
void AppendRune(std::string* out, char32_t r);

// The number of bytes AppendRune writes for `r` (3 for an invalid rune).
int RuneLen(char32_t r);

// The number of runes in `s`, each byte of an invalid sequence counting as one.
size_t RuneCount(std::string_view s);

// Whether `s` consists entirely of well-formed sequences.
bool ValidString(std::string_view s);

}  // namespace unicode

#endif  // QUILLON_UNICODE_UTF8_H_
