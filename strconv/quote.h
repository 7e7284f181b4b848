#ifndef QUILLON_STRCONV_QUOTE_H_
#define QUILLON_STRCONV_QUOTE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Go's quoted string and rune literals, written and read with the exact
// behaviour of Go's strconv package.
namespace strconv {

// Go's Quote (ascii_only false) and QuoteToASCII (true): a double-quoted
// literal with Go escapes; invalid UTF-8 bytes come out as \xNN.
void AppendQuote(std::string* out, std::string_view s, bool ascii_only = false);
std::string Quote(std::string_view s);

// Go's QuoteRune / QuoteRuneToASCII: a single-quoted rune literal. Invalid
// runes are quoted as U+FFFD.
void AppendQuoteRune(std::string* out, char32_t r, bool ascii_only = false);

// Whether `s` can be written as a backquoted raw string without change.
bool CanBackquote(std::string_view s);

// Go's Unquote: the value of one "…", '…' or `…` literal with nothing
// around it. std::nullopt stands for strconv.ErrSyntax ("invalid syntax"):
// an invalid or unknown escape, a newline inside "…", a missing quote, a
// rune literal that is not one character.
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

}  // namespace strconv

#endif  // QUILLON_STRCONV_QUOTE_H_
