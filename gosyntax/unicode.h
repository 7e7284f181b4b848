#ifndef QUILLON_GOSYNTAX_UNICODE_H_
#define QUILLON_GOSYNTAX_UNICODE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 decoding and the Unicode classes that Go's scanner, parser and
// strconv consult, with the semantics of Go's unicode/utf8, unicode and
// strconv packages (Unicode version of the generating Go toolchain).
namespace gosyntax::unicode {

constexpr char32_t kRuneError = 0xFFFD;
constexpr char32_t kMaxRune = 0x10FFFF;

// Decodes the first code point of `s` like utf8.DecodeRune: an empty input
// gives (kRuneError, 0); an invalid or incomplete encoding, an overlong
// form or a surrogate gives (kRuneError, 1).
struct Decoded {
  char32_t rune;
  int width;
};
Decoded DecodeRune(const char* s, size_t n);
inline Decoded DecodeRune(std::string_view s) { return DecodeRune(s.data(), s.size()); }

// Whether `s` is entirely valid UTF-8.
bool ValidString(std::string_view s);

// Appends the UTF-8 encoding of `r`; invalid code points encode as
// kRuneError, as utf8.EncodeRune does.
void AppendRune(std::string* out, char32_t r);

// unicode.IsLetter, unicode.IsDigit, unicode.IsGraphic, unicode.IsSpace and
// strconv.IsPrint.
bool IsLetter(char32_t r);
bool IsDigit(char32_t r);
bool IsGraphic(char32_t r);
bool IsPrint(char32_t r);
bool IsSpace(char32_t r);

// fmt's "%#U" of a code point: "U+0041 'A'", or "U+0000" when the code
// point is not printable.
std::string FormatCodePoint(char32_t r);

}  // namespace gosyntax::unicode

#endif  // QUILLON_GOSYNTAX_UNICODE_H_
