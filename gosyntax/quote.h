#ifndef QUILLON_GOSYNTAX_QUOTE_H_
#define QUILLON_GOSYNTAX_QUOTE_H_

#include <optional>
#include <string>
#include <string_view>

namespace gosyntax {

// A Go double-quoted literal for `s`, as strconv.Quote writes it: printable
// characters as they are, others and invalid bytes as escapes.
std::string Quote(std::string_view s);

// The value of a Go string or rune literal, exactly as strconv.Unquote
// gives it: `lit` must be one double-quoted, back-quoted or single-quoted
// literal with nothing around it. Returns nothing for a syntax error (an
// invalid or unknown escape, a newline inside "...", a missing quote, a
// rune literal that is not one character).
std::optional<std::string> Unquote(std::string_view lit);

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_QUOTE_H_
