/*
 * Converts between raw byte strings and Go literal text in both directions. Quote decodes its
 * input one rune at a time and picks a plain copy or an escape for each. Unquote finds the first
 * matching quote, returns the text between the quotes unchanged when it needs no decoding, and
 * otherwise has UnquoteChar eat the literal from the front of a shared view while appending to the
 * output. Nothing is kept between calls.
 */
#include "gosyntax/quote.h"

#include "unicode/unicode.h"
#include "unicode/utf8.h"

namespace gosyntax {
namespace {

// Gives -1 for anything but a hex digit; callers must test for that before shifting the result
// into a value.
int Unhex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// strconv.UnquoteChar: decodes one character or escape from the front of
// `s`, appending its UTF-8 form (or its byte, for \x and octal escapes).
bool UnquoteChar(std::string_view* s, char quote, std::string* out) {
  if (s->empty()) return false;
  unsigned char c = static_cast<unsigned char>((*s)[0]);
  if (c == static_cast<unsigned char>(quote) && (quote == '\'' || quote == '"')) return false;
  if (c >= 0x80) {
    // An invalid byte decodes to U+FFFD, which is what gets appended.
    unicode::Decoded d = unicode::DecodeRune(*s);
    unicode::AppendRune(out, d.rune);
    s->remove_prefix(d.width);
    return true;
  }
  if (c != '\\') {
    out->push_back(static_cast<char>(c));
    s->remove_prefix(1);
    return true;
  }
  if (s->size() <= 1) return false;
  char e = (*s)[1];
  // The view moves on before the escape is checked, so after a false return both `s` and `out` may
  // be partly updated and must be dropped, as Unquote does.
  s->remove_prefix(2);
  switch (e) {
    case 'a': out->push_back('\a'); return true;
    case 'b': out->push_back('\b'); return true;
    case 'f': out->push_back('\f'); return true;
    case 'n': out->push_back('\n'); return true;
    case 'r': out->push_back('\r'); return true;
    case 't': out->push_back('\t'); return true;
    case 'v': out->push_back('\v'); return true;
    case '\\': out->push_back('\\'); return true;
    case 'x':
    case 'u':
    case 'U': {
      size_t n = e == 'x' ? 2 : e == 'u' ? 4 : 8;
      if (s->size() < n) return false;
      char32_t v = 0;
      for (size_t j = 0; j < n; ++j) {
        int x = Unhex((*s)[j]);
        if (x < 0) return false;
        // Eight digits of four bits fill 32 bits exactly, so even \U cannot overflow before the
        // range check below.
        v = (v << 4) | static_cast<char32_t>(x);
      }
      s->remove_prefix(n);
      if (e == 'x') {
        out->push_back(static_cast<char>(v));  // a single byte, possibly not UTF-8
        return true;
      }
      if (v > unicode::kMaxRune || (v >= 0xD800 && v <= 0xDFFF)) return false;
      unicode::AppendRune(out, v);
      return true;
    }
    // An octal escape has exactly three digits, the first already in `e`. For \101, v goes 1, 8,
    // 65, giving 'A'; \400 reaches 256 and fails the byte check.
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
      unsigned v = static_cast<unsigned>(e - '0');
      if (s->size() < 2) return false;
      for (size_t j = 0; j < 2; ++j) {
        int x = (*s)[j] - '0';
        if (x < 0 || x > 7) return false;
        v = (v << 3) | static_cast<unsigned>(x);
      }
      s->remove_prefix(2);
      if (v > 255) return false;
      out->push_back(static_cast<char>(v));
      return true;
    }
    case '\'':
    case '"':
      // Only the literal's own quote may be escaped: \' is an error inside "..." and \" inside
      // '...'.
      if (e != quote) return false;
      out->push_back(e);
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string Quote(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  size_t i = 0;
  while (i < s.size()) {
    unicode::Decoded d = unicode::DecodeRune(s.data() + i, s.size() - i);
    char32_t r = d.rune;
    // The width tells a broken byte from a real U+FFFD in the input, which is three bytes wide and
    // must not become a \x escape.
    if (r == unicode::kRuneError && d.width == 1) {
      unsigned char b = static_cast<unsigned char>(s[i]);
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else if (r == '"' || r == '\\') {
      // Tested ahead of IsPrint, since both characters are printable and would otherwise be copied
      // bare, ending or altering the literal.
      out += '\\';
      out += static_cast<char>(r);
    } else if (unicode::IsPrint(r)) {
      out.append(s.data() + i, static_cast<size_t>(d.width));
    } else {
      switch (r) {
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        default:
          if (r < ' ' || r == 0x7f) {
            out += "\\x";
            out += kHex[r >> 4];
            out += kHex[r & 15];
          } else if (r < 0x10000) {
            out += "\\u";
            // Writes four digits from the highest down, keeping leading zeros: 0x200b gives 2, 0,
            // 0, b.
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(r >> shift) & 15];
          } else {
            out += "\\U";
            for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(r >> shift) & 15];
          }
      }
    }
    i += static_cast<size_t>(d.width);
  }
  out += '"';
  return out;
}

std::optional<std::string> Unquote(std::string_view in) {
  if (in.size() < 2) return std::nullopt;
  char quote = in[0];
  // This may be an escaped quote: in "a\"b" it finds index 3, not 5. The backslash before it then
  // rules out the shortcut below, so the wrong end is never used.
  size_t close = in.find(quote, 1);
  if (close == std::string_view::npos) return std::nullopt;
  size_t end = close + 1;  // after the terminating quote, unless escapes move it

  if (quote == '`') {
    if (end != in.size()) return std::nullopt;
    std::string out;
    // Stops short of the closing back quote and drops carriage returns, which Go leaves out of raw
    // strings.
    for (size_t i = 1; i + 1 < end; ++i) {
      if (in[i] != '\r') out.push_back(in[i]);
    }
    return out;
  }
  if (quote != '"' && quote != '\'') return std::nullopt;

  std::string_view body = in.substr(0, end);
  if (body.find('\\') == std::string_view::npos && body.find('\n') == std::string_view::npos) {
    std::string_view inner = in.substr(1, end - 2);
    bool valid;
    if (quote == '"') {
      valid = unicode::ValidString(inner);
    } else {
      unicode::Decoded d = unicode::DecodeRune(inner);
      // The one rune must fill the space between the quotes: a two-byte character has end 4 and 2
      // + 2 matches, while 'ab' has end 4 but width 1 and does not.
      valid = static_cast<size_t>(d.width) + 2 == end && (d.rune != unicode::kRuneError || d.width != 1);
    }
    // An invalid body is not rejected here. The loop below decides: it replaces broken UTF-8 in
    // "..." with U+FFFD, and fails 'ab'.
    if (valid) {
      if (end != in.size()) return std::nullopt;
      return std::string(inner);
    }
  }

  std::string out;
  std::string_view rest = in.substr(1);
  while (!rest.empty() && rest[0] != quote) {
    if (rest[0] == '\n') return std::nullopt;
    if (!UnquoteChar(&rest, quote, &out)) return std::nullopt;
    // A rune literal gets one character only; for 'ab' the b is left in `rest` and fails the
    // closing quote check.
    if (quote == '\'') break;
  }
  if (rest.empty() || rest[0] != quote) return std::nullopt;
  rest.remove_prefix(1);
  if (!rest.empty()) return std::nullopt;
  return out;
}

}  // namespace gosyntax
