#ifndef QUILLON_GOTEMPLATE_UTF8_H_
#define QUILLON_GOTEMPLATE_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 and rune classes with the semantics of Go's unicode/utf8 and
// unicode packages, which the lexer, strconv and fmt parts depend on.
namespace gotemplate::utf8 {

constexpr char32_t kRuneError = 0xFFFD;
constexpr char32_t kMaxRune = 0x10FFFF;
constexpr char32_t kRuneSelf = 0x80;

struct Decoded {
  char32_t rune;
  size_t width;  // bytes consumed; 0 only for empty input
};

// The first rune of `s`. An invalid or truncated encoding yields
// {kRuneError, 1}; an empty input yields {kRuneError, 0}.
Decoded DecodeRune(std::string_view s);

// The last rune of `s`, with the same conventions as DecodeRune.
Decoded DecodeLastRune(std::string_view s);

// Appends the UTF-8 encoding of `r`; invalid runes (surrogates, values
// above kMaxRune) are encoded as kRuneError.
void AppendRune(std::string* out, char32_t r);

// The number of bytes AppendRune writes for `r`.
size_t RuneLen(char32_t r);

// Number of runes, counting each invalid byte as one.
size_t RuneCount(std::string_view s);

bool ValidString(std::string_view s);
bool ValidRune(char32_t r);

// Go's unicode.IsLetter, unicode.IsDigit and unicode.IsPrint.
bool IsLetter(char32_t r);
bool IsDigit(char32_t r);
bool IsPrint(char32_t r);

}  // namespace gotemplate::utf8

#endif  // QUILLON_GOTEMPLATE_UTF8_H_
