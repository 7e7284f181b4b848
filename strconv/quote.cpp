/*
 * Turns text into quoted string and rune literals and back again. AppendQuote decodes its input
 * one character at a time and, like AppendQuoteRune, leaves the choice between copying and
 * escaping to AppendEscapedRune, telling it which quote to escape. In the other direction Unquote
 * copies simple literals straight out and otherwise loops over UnquoteChar, which reads one
 * character or escape at the front and reports how many bytes it used. Syntax errors travel back
 * as an empty optional.
 */
#include "strconv/quote.h"

#include "unicode/unicode.h"
#include "unicode/utf8.h"

namespace strconv {
namespace {

constexpr char kLowerHex[] = "0123456789abcdef";

void AppendHexEscape(std::string* out, char prefix, uint32_t value, int digits) {
  out->push_back('\\');
  out->push_back(prefix);
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out->push_back(kLowerHex[(value >> shift) & 0xF]);
}

void AppendEscapedRune(std::string* out, char32_t r, char quote, bool ascii_only) {
  // This test comes first because quotes and backslashes are printable and would be copied bare by
  // the branches below.
  if (r == static_cast<char32_t>(quote) || r == '\\') {
    out->push_back('\\');
    unicode::AppendRune(out, r);
    return;
  }
  if (ascii_only) {
    if (r < unicode::kRuneSelf && unicode::IsPrint(r)) {
      out->push_back(static_cast<char>(r));
      return;
    }
  } else if (unicode::IsPrint(r)) {
    unicode::AppendRune(out, r);
    return;
  }
  switch (r) {
    case '\a': *out += "\\a"; return;
    case '\b': *out += "\\b"; return;
    case '\f': *out += "\\f"; return;
    case '\n': *out += "\\n"; return;
    case '\r': *out += "\\r"; return;
    case '\t': *out += "\\t"; return;
    case '\v': *out += "\\v"; return;
    default: break;
  }
  if (r < ' ' || r == 0x7F) {
    AppendHexEscape(out, 'x', r, 2);
  } else if (!unicode::ValidRune(r)) {
    AppendHexEscape(out, 'u', unicode::kRuneError, 4);
  } else if (r < 0x10000) {
    AppendHexEscape(out, 'u', r, 4);
  } else {
    AppendHexEscape(out, 'U', r, 8);
  }
}

// The value of the hexadecimal digit `c`, or -1.
int Unhex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void AppendQuote(std::string* out, std::string_view s, bool ascii_only) {
  out->push_back('"');
  while (!s.empty()) {
    auto b = static_cast<unsigned char>(s[0]);
    unicode::Decoded d{b, 1};
    if (b >= unicode::kRuneSelf) d = unicode::DecodeRune(s);
    // A width of 1 sets an undecodable byte apart from a real U+FFFD in the input, which takes
    // three bytes. The byte itself is written, so 0xFF becomes \xff and Unquote restores it.
    if (d.width == 1 && d.rune == unicode::kRuneError) {
      AppendHexEscape(out, 'x', b, 2);
    } else {
      AppendEscapedRune(out, d.rune, '"', ascii_only);
    }
    s.remove_prefix(d.width);
  }
  out->push_back('"');
}

std::string Quote(std::string_view s) {
  std::string out;
  AppendQuote(&out, s);
  return out;
}

void AppendQuoteRune(std::string* out, char32_t r, bool ascii_only) {
  if (!unicode::ValidRune(r)) r = unicode::kRuneError;
  out->push_back('\'');
  AppendEscapedRune(out, r, '\'', ascii_only);
  out->push_back('\'');
}

bool CanBackquote(std::string_view s) {
  while (!s.empty()) {
    const unicode::Decoded d = unicode::DecodeRune(s);
    s.remove_prefix(d.width);
    if (d.width > 1) {
      if (d.rune == 0xFEFF) return false;  // an invisible byte order mark
      continue;
    }
    if (d.rune == unicode::kRuneError) return false;
    // A carriage return has to be refused because Unquote drops it from raw strings; line feeds
    // are refused here too.
    if ((d.rune < ' ' && d.rune != '\t') || d.rune == '`' || d.rune == 0x7F) return false;
  }
  return true;
}

std::optional<UnquotedChar> UnquoteChar(std::string_view s, char quote) {
  if (s.empty()) return std::nullopt;
  const char c = s[0];
  // The closing quote is no character of the literal, so callers test for it first, as Unquote
  // does.
  if (c == quote && (quote == '\'' || quote == '"')) return std::nullopt;
  if (static_cast<unsigned char>(c) >= unicode::kRuneSelf) {
    const unicode::Decoded d = unicode::DecodeRune(s);
    return UnquotedChar{d.rune, true, static_cast<size_t>(d.width)};
  }
  if (c != '\\') return UnquotedChar{static_cast<unsigned char>(c), false, 1};
  if (s.size() <= 1) return std::nullopt;
  const char e = s[1];
  switch (e) {
    case 'a': return UnquotedChar{'\a', false, 2};
    case 'b': return UnquotedChar{'\b', false, 2};
    case 'f': return UnquotedChar{'\f', false, 2};
    case 'n': return UnquotedChar{'\n', false, 2};
    case 'r': return UnquotedChar{'\r', false, 2};
    case 't': return UnquotedChar{'\t', false, 2};
    case 'v': return UnquotedChar{'\v', false, 2};
    case 'x':
    case 'u':
    case 'U': {
      const size_t n = e == 'x' ? 2 : e == 'u' ? 4 : 8;
      if (s.size() < 2 + n) return std::nullopt;
      char32_t v = 0;
      for (size_t j = 0; j < n; ++j) {
        const int x = Unhex(s[2 + j]);
        if (x < 0) return std::nullopt;
        // Eight digits of four bits fill the 32 bits of v exactly, so the shift loses nothing.
        v = (v << 4) | static_cast<char32_t>(x);
      }
      if (e == 'x') return UnquotedChar{v, false, 2 + n};  // a single byte, maybe not UTF-8
      if (!unicode::ValidRune(v)) return std::nullopt;
      return UnquotedChar{v, true, 2 + n};
    }
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
      if (s.size() < 4) return std::nullopt;
      char32_t v = static_cast<char32_t>(e - '0');
      for (size_t j = 2; j < 4; ++j) {
        const int x = s[j] - '0';
        if (x < 0 || x > 7) return std::nullopt;
        v = (v << 3) | static_cast<char32_t>(x);
      }
      // Three octal digits reach 511 but the escape stands for one byte: \101 is 65, while \400 is
      // 256 and fails.
      if (v > 255) return std::nullopt;
      return UnquotedChar{v, false, 4};
    }
    case '\\':
      return UnquotedChar{'\\', false, 2};
    case '\'':
    case '"':
      // Only the surrounding quote may be escaped, so \' is an error inside double quotes.
      if (e != quote) return std::nullopt;
      return UnquotedChar{static_cast<char32_t>(e), false, 2};
    default:
      return std::nullopt;
  }
}

std::optional<std::string> Unquote(std::string_view in) {
  if (in.size() < 2) return std::nullopt;
  const char quote = in[0];
  // This may be an escaped quote, so it marks the real end only when no backslash comes before it.
  const size_t close = in.find(quote, 1);
  if (close == std::string_view::npos) return std::nullopt;
  const size_t end = close + 1;  // after the terminating quote, unless escapes move it
  if (quote == '`') {
    if (end != in.size()) return std::nullopt;
    std::string out;
    for (char c : in.substr(1, end - 2)) {
      if (c != '\r') out.push_back(c);  // carriage returns are dropped from raw strings
    }
    return out;
  }
  if (quote != '"' && quote != '\'') return std::nullopt;
  const std::string_view head = in.substr(0, end);
  // Without a backslash the first matching quote is the real end, so the body can be copied whole.
  // Invalid UTF-8 or a newline goes on to the loop below, which replaces bad bytes and rejects
  // newlines.
  if (head.find('\\') == std::string_view::npos && head.find('\n') == std::string_view::npos) {
    const std::string_view body = in.substr(1, end - 2);
    bool valid;
    if (quote == '"') {
      valid = unicode::ValidString(body);
    } else {
      const unicode::Decoded d = unicode::DecodeRune(body);
      // The two added bytes are the quotes: 'a' has end 3 and width 1, and 1 + 2 == 3 shows that
      // the body is a single character.
      valid = static_cast<size_t>(d.width) + 2 == end && (d.rune != unicode::kRuneError || d.width != 1);
    }
    if (valid) {
      if (end != in.size()) return std::nullopt;
      return std::string(body);
    }
  }
  std::string out;
  std::string_view rest = in.substr(1);
  while (!rest.empty() && rest[0] != quote) {
    const std::optional<UnquotedChar> c = UnquoteChar(rest, quote);
    if (rest[0] == '\n' || !c) return std::nullopt;
    rest.remove_prefix(c->consumed);
    if (c->value < unicode::kRuneSelf || !c->multibyte) {
      out.push_back(static_cast<char>(c->value));
    } else {
      unicode::AppendRune(&out, c->value);
    }
    if (quote == '\'') break;  // a rune literal holds one character
  }
  // This catches both a missing closing quote and a second character in a rune literal, such as
  // the b of 'ab'.
  if (rest.empty() || rest[0] != quote) return std::nullopt;
  rest.remove_prefix(1);
  if (!rest.empty()) return std::nullopt;
  return out;
}

}  // namespace strconv
