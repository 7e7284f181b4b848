#ifndef QUILLON_GOTEMPLATE_STRCONV_H_
#define QUILLON_GOTEMPLATE_STRCONV_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between numbers, quoted literals and text with the exact
// behaviour of Go's strconv package, as the template lexer, parser and the
// printf family need it.
namespace gotemplate::strconv {

// Go's Quote (ascii_only false) and QuoteToASCII (true): a double-quoted
// literal with Go escapes; invalid UTF-8 bytes come out as \xNN.
void AppendQuote(std::string* out, std::string_view s, bool ascii_only = false);
std::string Quote(std::string_view s);

// Go's QuoteRune / QuoteRuneToASCII: a single-quoted rune literal. Invalid
// runes are quoted as U+FFFD.
void AppendQuoteRune(std::string* out, char32_t r, bool ascii_only = false);

// Whether `s` can be written as a backquoted raw string without change.
bool CanBackquote(std::string_view s);

// Go's Unquote for "…", '…' and `…` literals; std::nullopt stands for
// strconv.ErrSyntax ("invalid syntax").
std::optional<std::string> Unquote(std::string_view s);

// One character of a quoted literal: its value, whether it must be
// UTF-8 encoded (false for \x and octal escapes, which stand for a byte),
// and the number of bytes of `s` it used. std::nullopt for a syntax error.
struct UnquotedChar {
  char32_t value;
  bool multibyte;
  size_t consumed;
};
std::optional<UnquotedChar> UnquoteChar(std::string_view s, char quote);

enum class NumError { kNone, kSyntax, kRange };

template <typename T>
struct Parsed {
  T value{};
  NumError error = NumError::kNone;
  bool ok() const { return error == NumError::kNone; }
};

// Go's ParseUint / ParseInt with bitSize 64. Base 0 infers the base from a
// 0b, 0o, 0x or 0 prefix and allows underscores between digits.
Parsed<uint64_t> ParseUint(std::string_view s, int base);
Parsed<int64_t> ParseInt(std::string_view s, int base);

// Go's ParseFloat with bitSize 64: decimal and hexadecimal forms,
// underscores, "inf"/"infinity"/"nan". Overflow gives ±Inf with kRange.
Parsed<double> ParseFloat(std::string_view s);

// Go's AppendFloat(dst, f, fmt, prec, 64) for fmt one of b e E f g G x X;
// prec < 0 asks for the fewest digits that read back exactly.
void AppendFloat(std::string* out, double f, char fmt, int prec);
std::string FormatFloat(double f, char fmt, int prec);

}  // namespace gotemplate::strconv

#endif  // QUILLON_GOTEMPLATE_STRCONV_H_
