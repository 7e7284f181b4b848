#include "gosyntax/scanner.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "unicode/unicode.h"
#include "unicode/utf8.h"

namespace gosyntax {
namespace {

using Byte = unsigned char;

constexpr char32_t kBom = 0xFEFF;

// Bytes that continue an ASCII identifier.
struct IdentTable {
  bool ident[256] = {};
  constexpr IdentTable() {
    for (int c = 'a'; c <= 'z'; ++c) ident[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c) ident[c] = true;
    for (int c = '0'; c <= '9'; ++c) ident[c] = true;
    ident[static_cast<unsigned char>('_')] = true;
  }
};
constexpr IdentTable kIdent;

// Bytes at which the fast loops over strings, raw strings and comments must
// stop and look closer.
struct StopTable {
  bool string[256] = {};
  bool raw[256] = {};
  bool line_comment[256] = {};
  bool block_comment[256] = {};
  bool check[256] = {};  // what go/scanner's next() complains about
  constexpr StopTable() {
    for (int c = 0x80; c < 256; ++c) string[c] = raw[c] = line_comment[c] = block_comment[c] = check[c] = true;
    string[0] = raw[0] = line_comment[0] = block_comment[0] = check[0] = true;
    for (unsigned char c : {'"', '\\', '\n'}) string[c] = true;
    for (unsigned char c : {'`', '\n', '\r'}) raw[c] = true;
    for (unsigned char c : {'\n', '\r'}) line_comment[c] = true;
    for (unsigned char c : {'*', '\n', '\r'}) block_comment[c] = true;
  }
};
constexpr StopTable kStop;

// What may continue a number after its leading decimal digits (a radix
// point, an exponent, an imaginary suffix, a separator or a base prefix),
// and after the digits of a hexadecimal one.
struct NumberTable {
  bool after_decimal[256] = {};
  bool after_hex[256] = {};
  constexpr NumberTable() {
    for (unsigned char c : {'.', 'e', 'E', 'p', 'P', 'i', '_', 'x', 'X', 'o', 'O', 'b', 'B'}) after_decimal[c] = true;
    for (unsigned char c : {'.', 'p', 'P', 'i', '_'}) after_hex[c] = true;
  }
};
constexpr NumberTable kNumberGoesOn;

// White space between tokens.
struct SpaceTable {
  bool space[256] = {};
  constexpr SpaceTable() {
    for (unsigned char c : {' ', '\t', '\r', '\n'}) space[c] = true;
  }
};
constexpr SpaceTable kSpace;

#if defined(__SSE2__)
inline __m128i Load16(const Byte* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// Bytes of `v` in [lo, lo + n), unsigned: shifted by 128, the range starts
// at the smallest signed byte, so one signed compare tests it.
inline __m128i InRange(__m128i v, int lo, int n) {
  __m128i shifted = _mm_sub_epi8(v, _mm_set1_epi8(static_cast<char>(lo + 128)));
  return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(n - 128)));
}

// The number of bytes at p, out of 16, before the first one that is not an
// ASCII letter, digit or underscore.
inline size_t IdentRun16(const Byte* p) {
  __m128i v = Load16(p);
  __m128i letter = InRange(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 26);
  __m128i digit = InRange(v, '0', 10);
  __m128i underscore = _mm_cmpeq_epi8(v, _mm_set1_epi8('_'));
  __m128i ok = _mm_or_si128(_mm_or_si128(letter, digit), underscore);
  return static_cast<unsigned>(__builtin_ctz(~static_cast<unsigned>(_mm_movemask_epi8(ok))));  // bits 16 and up are set
}

// The number of bytes `c` at p, out of 16.
template <char c>
inline size_t Run16(const Byte* p) {
  __m128i same = _mm_cmpeq_epi8(Load16(p), _mm_set1_epi8(c));
  // Bits 16 and up of the inverted mask are set.
  return static_cast<unsigned>(__builtin_ctz(~static_cast<unsigned>(_mm_movemask_epi8(same))));
}
inline size_t TabRun16(const Byte* p) { return Run16<'\t'>(p); }

// Bit i set when byte i of the 16 at p is a newline, and when it is any
// blank (' ', '\t', '\r' or '\n').
struct Blanks16 {
  unsigned newline, blank;
};
inline Blanks16 BlankMask16(const Byte* p) {
  __m128i v = Load16(p);
  __m128i nl = _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'));
  __m128i other = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))),
                               _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
  return {static_cast<unsigned>(_mm_movemask_epi8(nl)), static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(nl, other)))};
}
#endif

// The first byte from `p` on that is `a`, `b` or `c`, a NUL or one from 0x80
// up, looking at sixteen bytes at a time while they are inside the source;
// near its end, `p` as far as it got. The byte loops over literal and
// comment bodies go on from there with the same stop bytes.
template <char a, char b, char c>
inline const Byte* SkipPlain(const Byte* p, const Byte* end) {
#if defined(__SSE2__)
  while (end - p >= 16) {
    __m128i v = Load16(p);
    __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(a)), _mm_cmpeq_epi8(v, _mm_set1_epi8(b))),
                                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(c)), _mm_cmpeq_epi8(v, _mm_setzero_si128())));
    unsigned m = static_cast<unsigned>(_mm_movemask_epi8(stop) | _mm_movemask_epi8(v));  // the top bit: 0x80 up
    if (m != 0) return p + __builtin_ctz(m);
    p += 16;
  }
#endif
  return p;
}

// The same for the body of a //-comment, whose stops ('\n', '\r', NUL and
// the bytes from 0x80 up) one comparison finds: it stops at every byte
// below 0x0E, and the byte loop after it passes over the few others.
inline const Byte* SkipLineCommentText(const Byte* p, const Byte* end) {
#if defined(__SSE2__)
  while (end - p >= 16) {
    unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(Load16(p), _mm_set1_epi8(0x0E))));
    if (m != 0) return p + __builtin_ctz(m);
    p += 16;
  }
#endif
  return p;
}

// The number of bits set in a nonzero 16-bit mask (no POPCNT in the base
// x86-64 set). The masks are of newlines among blanks, where one is far
// commoner than several: that case costs a test, not the sum below.
inline unsigned Popcount16(unsigned x) {
  if ((x & (x - 1)) == 0) [[likely]] return 1;
  x = x - ((x >> 1) & 0x5555);
  x = (x & 0x3333) + ((x >> 2) & 0x3333);
  x = (x + (x >> 4)) & 0x0F0F;
  return (x + (x >> 8)) & 0x1F;
}

inline bool IsDecimal(Byte c) { return c >= '0' && c <= '9'; }
inline Byte Lower(Byte c) { return c | 0x20; }

// Hexadecimal digits, by table: one load per digit in the loops over the
// many hexadecimal literals of tables.
struct HexTable {
  bool hex[256] = {};
  constexpr HexTable() {
    for (int c = '0'; c <= '9'; ++c) hex[c] = true;
    for (int c = 'a'; c <= 'f'; ++c) hex[c] = hex[c - 'a' + 'A'] = true;
  }
};
constexpr HexTable kHex;
inline bool IsHex(Byte c) { return kHex.hex[c]; }

int DigitVal(Byte c) {
  if (IsDecimal(c)) return c - '0';
  if (Lower(c) >= 'a' && Lower(c) <= 'f') return Lower(c) - 'a' + 10;
  return 16;
}

const char* LitName(char prefix) {
  switch (prefix) {
    case 'x':
      return "hexadecimal literal";
    case 'o':
    case '0':
      return "octal literal";
    case 'b':
      return "binary literal";
  }
  return "decimal literal";
}

// The index of the first misplaced '_' in a number literal, or -1.
int InvalidSeparator(std::string_view x) {
  char x1 = ' ';  // prefix letter; only 'x' matters
  char d = '.';   // class of the previous character: '_', '0' (a digit) or '.' (other)
  size_t i = 0;
  if (x.size() >= 2 && x[0] == '0') {
    x1 = static_cast<char>(Lower(static_cast<Byte>(x[1])));
    if (x1 == 'x' || x1 == 'o' || x1 == 'b') {
      d = '0';
      i = 2;
    }
  }
  for (; i < x.size(); ++i) {
    char p = d;
    d = x[i];
    if (d == '_') {
      if (p != '0') return static_cast<int>(i);
    } else if (IsDecimal(static_cast<Byte>(d)) || (x1 == 'x' && IsHex(static_cast<Byte>(d)))) {
      d = '0';
    } else {
      if (p == '_') return static_cast<int>(i) - 1;
      d = '.';
    }
  }
  if (d == '_') return static_cast<int>(x.size()) - 1;
  return -1;
}

// strconv.ParseUint(s, 10, 64) for the line directive check.
bool ParseDecimal(std::string_view s, uint64_t* value) {
  if (s.empty()) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    if (v > (UINT64_MAX - digit) / 10) return false;
    v = v * 10 + digit;
  }
  *value = v;
  return true;
}

// The ":digits" suffix of a line directive: index after the last ':'
// (0 when there is none), the number, and whether it parsed.
struct Trailing {
  size_t index;
  int64_t number;
  bool ok;
};
Trailing TrailingDigits(std::string_view text) {
  size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return {0, 0, false};
  uint64_t n = 0;
  bool ok = ParseDecimal(text.substr(colon + 1), &n);
  // Go converts the unsigned value to int, which wraps for huge values.
  return {colon + 1, static_cast<int64_t>(n), ok};
}

// Keywords by a perfect hash of their first two letters and length, with
// their texts padded to 16 bytes so that one vector compare checks a word.
struct KeywordTable {
  alignas(16) char text[64][16] = {};
  uint8_t size[64] = {};
  Token tok[64] = {};
  size_t longest = 0;
  // Below 64 for n below 64. The two letters are taken as one 16-bit
  // number, which one load reads; a multiply mixes them into the top bits.
  static constexpr size_t Hash(unsigned char c0, unsigned char c1, size_t n) {
    return static_cast<size_t>(static_cast<uint32_t>(c0 | c1 << 8) * 0x076f3787u >> 26) ^ n;
  }
  constexpr KeywordTable() {
    // In the order of Token::BREAK to Token::VAR.
    const char* const words[] = {"break",  "case",   "chan",  "const",     "continue", "default", "defer",
                                 "else",   "fallthrough", "for", "func",   "go",       "goto",    "if",
                                 "import", "interface", "map", "package", "range",    "return",  "select",
                                 "struct", "switch", "type",  "var"};
    int t = static_cast<int>(Token::BREAK);
    for (const char* w : words) {
      size_t n = 0;
      while (w[n] != 0) ++n;
      size_t h = Hash(static_cast<unsigned char>(w[0]), static_cast<unsigned char>(w[1]), n);
      if (size[h] != 0) throw "keyword hash collision";  // fails the constant evaluation
      for (size_t i = 0; i < n; ++i) text[h][i] = w[i];
      size[h] = static_cast<uint8_t>(n);
      tok[h] = static_cast<Token>(t++);
      if (n > longest) longest = n;
    }
  }
};

constexpr KeywordTable kKeywords;

// Whether the token ends a line for semicolon insertion: a semicolon is
// inserted at the newline after it. As Scanner::semi_ is set after it, so
// that a load sets it.
constexpr uint8_t kSemicolonDueAfter = 2;
struct InsertTable {
  uint8_t semi[256] = {};
  constexpr InsertTable() {
    for (Token t : {Token::IDENT, Token::INT, Token::FLOAT, Token::IMAG, Token::CHAR, Token::STRING, Token::BREAK,
                    Token::CONTINUE, Token::FALLTHROUGH, Token::RETURN, Token::RPAREN, Token::RBRACK, Token::RBRACE,
                    Token::INC, Token::DEC}) {
      semi[static_cast<int>(t)] = kSemicolonDueAfter;
    }
  }
};
constexpr InsertTable kInsert;

// The keyword hash of the identifier [s, s + n), n below 64. Reads s[1]
// even for one letter (the source ends in a NUL).
inline size_t KeywordHash(const Byte* s, size_t n) { return KeywordTable::Hash(s[0], s[1], n); }

// Whether a word of n letters and hash h has the length of the keyword
// with its hash.
inline bool MayBeKeyword(size_t h, size_t n) { return kKeywords.size[h] == n; }

#if defined(__SSE2__)
// Whether the identifier [s, s + n), of hash h and the length of the
// keyword with it, spells that keyword; 16 bytes from s lie inside the
// source.
inline bool SpellsKeyword(const Byte* s, size_t n, size_t h) {
  __m128i word = _mm_load_si128(reinterpret_cast<const __m128i*>(kKeywords.text[h]));
  unsigned eq = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Load16(s), word)));
  return static_cast<size_t>(__builtin_ctz(~eq)) >= n;  // the first n bytes are equal
}
#endif

// The keyword spelled by the identifier [s, s + n), of hash h and the
// length of the keyword with it, or IDENT. `room` tells whether 16 bytes
// from s lie inside the source.
inline Token KeywordCandidate(const Byte* s, size_t n, size_t h, bool room) {
#if defined(__SSE2__)
  if (room) return SpellsKeyword(s, n, h) ? kKeywords.tok[h] : Token::IDENT;
#endif
  // Byte by byte, keywords being short: a call to memcmp would make the
  // callers save registers on every keyword.
  for (size_t i = 0; i < n; ++i) {
    if (s[i] != static_cast<Byte>(kKeywords.text[h][i])) return Token::IDENT;
  }
  return kKeywords.tok[h];
}

// The keyword spelled by the identifier [s, s + n), or IDENT.
inline Token Keyword(const Byte* s, size_t n, bool room) {
  if (n > kKeywords.longest) return Token::IDENT;
  size_t h = KeywordHash(s, n);
  return MayBeKeyword(h, n) ? KeywordCandidate(s, n, h, room) : Token::IDENT;
}

}  // namespace

void ErrorRecord::Add(uint32_t offset, std::string message) {
  if (!any_ || offset < first_offset_ || (offset == first_offset_ && message < first_message_)) {
    first_offset_ = offset;
    first_message_ = std::move(message);
  }
  any_ = true;
  last_offset_ = offset;
}

Scanner::Scanner(std::string_view source, Region* region, uint32_t offset_base)
    : begin_(reinterpret_cast<const Byte*>(source.data())),
      end_(begin_ + source.size()),
      bias_(offset_base + kLine - reinterpret_cast<uintptr_t>(begin_)),
      p_(begin_),
      line_start_(begin_),
      region_(region) {
  if (source.size() >= 3 && begin_[0] == 0xEF && begin_[1] == 0xBB && begin_[2] == 0xBF) p_ += 3;
  SetFastEnd();
}

void Scanner::CheckLineLength(const Byte* end) {
  if (static_cast<size_t>(end - line_start_) > kMaxLineLength) Error(line_start_ + kMaxLineLength, "line too long");
}

template <Scanner::LineLength kLength>
inline void Scanner::PassNewlines(const Byte* first, const Byte* last, unsigned count) {
  if constexpr (kLength == LineLength::kCheck) CheckLineLength(first);
  bias_ += kLine * count;
  line_start_ = last + 1;
}

template <Scanner::LineLength kLength>
inline void Scanner::PassNewlinesIn16(const Byte* p, unsigned newlines) {
  // Only the first of them can end a line that started before p.
  PassNewlines<kLength>(p + __builtin_ctz(newlines), p + (31 - __builtin_clz(newlines)), Popcount16(newlines));
}

char32_t Scanner::ReadChar(const Byte* at, int* width) {
  Byte c = *at;
  if (c < 0x80) {
    *width = 1;
    if (c == 0 && !AtEnd(at)) Error(at, "illegal character NUL");
    return c;
  }
  unicode::Decoded d = unicode::DecodeRune(reinterpret_cast<const char*>(at), static_cast<size_t>(end_ - at));
  *width = d.width;
  if (d.rune == unicode::kRuneError && d.width == 1) {
    Error(at, "illegal UTF-8 encoding");
  } else if (d.rune == kBom && at != begin_) {
    Error(at, "illegal byte order mark");
  }
  return d.rune;
}

void Scanner::CheckLookahead() {
  if (kStop.check[*p_] && !AtEnd(p_)) [[unlikely]] {
    int width;
    ReadChar(p_, &width);
  }
}

const Byte* Scanner::IdentifierEnd(const Byte* p) const {
#if defined(__SSE2__)
  // Sixteen bytes at a time while they are inside the source.
  while (end_ - p >= 16) {
    size_t run = IdentRun16(p);
    p += run;
    if (run < 16) break;
  }
#endif
  while (kIdent.ident[*p]) ++p;
  while (*p >= 0x80) {
    unicode::Decoded d = unicode::DecodeRune(reinterpret_cast<const char*>(p), static_cast<size_t>(end_ - p));
    if (!(unicode::IsLetter(d.rune) || unicode::IsDigit(d.rune))) break;
    p += d.width;
    while (kIdent.ident[*p]) ++p;
  }
  return p;
}

Token Scanner::ScanNumber() {
  const Byte* start = p_;
  Token tok = Token::ILLEGAL;
  int base = 10;
  char prefix = 0;  // 0 (decimal), '0' (0-octal), 'x', 'o' or 'b'
  int digsep = 0;   // bit 0: digit present, bit 1: '_' present
  const Byte* invalid = nullptr;

  auto digits = [this](int digit_base, const Byte** invalid_digit) {
    int found = 0;
    if (digit_base <= 10) {
      const Byte max = static_cast<Byte>('0' + digit_base);
      for (;; ++p_) {
        Byte c = *p_;
        if (IsDecimal(c)) {
          if (c >= max && invalid_digit != nullptr && *invalid_digit == nullptr) *invalid_digit = p_;
          found |= 1;
        } else if (c == '_') {
          found |= 2;
        } else {
          break;
        }
      }
    } else {
      for (;; ++p_) {
        Byte c = *p_;
        if (IsHex(c)) {
          found |= 1;
        } else if (c == '_') {
          found |= 2;
        } else {
          break;
        }
      }
    }
    return found;
  };

  if (*p_ != '.') {
    tok = Token::INT;
    if (*p_ == '0') {
      ++p_;
      switch (Lower(*p_)) {
        case 'x':
          ++p_;
          base = 16;
          prefix = 'x';
          break;
        case 'o':
          ++p_;
          base = 8;
          prefix = 'o';
          break;
        case 'b':
          ++p_;
          base = 2;
          prefix = 'b';
          break;
        default:
          base = 8;
          prefix = '0';
          digsep = 1;  // the leading 0
      }
    }
    digsep |= digits(base, &invalid);
  }

  if (*p_ == '.') {
    tok = Token::FLOAT;
    if (prefix == 'o' || prefix == 'b') Error(p_, std::string("invalid radix point in ") + LitName(prefix));
    ++p_;
    digsep |= digits(base, &invalid);
  }

  if ((digsep & 1) == 0) Error(p_, std::string(LitName(prefix)) + " has no digits");

  Byte e = Lower(*p_);
  if (e == 'e' || e == 'p') {
    if (e == 'e' && prefix != 0 && prefix != '0') {
      Error(p_, std::string("'") + static_cast<char>(*p_) + "' exponent requires decimal mantissa");
    } else if (e == 'p' && prefix != 'x') {
      Error(p_, std::string("'") + static_cast<char>(*p_) + "' exponent requires hexadecimal mantissa");
    }
    ++p_;
    tok = Token::FLOAT;
    if (*p_ == '+' || *p_ == '-') ++p_;
    int ds = digits(10, nullptr);
    digsep |= ds;
    if ((ds & 1) == 0) Error(p_, "exponent has no digits");
  } else if (prefix == 'x' && tok == Token::FLOAT) {
    Error(p_, "hexadecimal mantissa requires a 'p' exponent");
  }

  if (*p_ == 'i') {
    tok = Token::IMAG;
    ++p_;
  }

  if (tok == Token::INT && invalid != nullptr) {
    Error(invalid, std::string("invalid digit '") + static_cast<char>(*invalid) + "' in " + LitName(prefix));
  }
  if (digsep & 2) {
    int i = InvalidSeparator(Lit(start));
    if (i >= 0) Error(start + i, "'_' must separate successive digits");
  }
  return tok;
}

bool Scanner::ScanEscape(char quote) {
  const Byte* offs = p_;
  int width;
  if (kStop.check[*p_]) ReadChar(p_, &width);

  int n;
  uint32_t base, max;
  Byte c = *p_;
  switch (c) {
    case 'a':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
    case 'v':
    case '\\':
      ++p_;
      return true;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
      n = 3, base = 8, max = 255;
      break;
    case 'x':
      ++p_;
      n = 2, base = 16, max = 255;
      break;
    case 'u':
      ++p_;
      n = 4, base = 16, max = unicode::kMaxRune;
      break;
    case 'U':
      ++p_;
      n = 8, base = 16, max = unicode::kMaxRune;
      break;
    default:
      if (c == static_cast<Byte>(quote)) {
        ++p_;
        return true;
      }
      Error(offs, AtEnd(p_) ? "escape sequence not terminated" : "unknown escape sequence");
      return false;
  }

  uint32_t x = 0;
  for (; n > 0; --n) {
    uint32_t d = static_cast<uint32_t>(DigitVal(*p_));
    if (d >= base) {
      if (AtEnd(p_)) {
        Error(p_, "escape sequence not terminated");
      } else {
        char32_t r = ReadChar(p_, &width);
        Error(p_, "illegal character " + unicode::FormatCodePoint(r) + " in escape sequence");
      }
      return false;
    }
    x = x * base + d;
    ++p_;
  }
  if (x > max || (x >= 0xD800 && x < 0xE000)) {
    Error(offs, "escape sequence is invalid Unicode code point");
    return false;
  }
  return true;
}

void Scanner::ScanRune(const Byte* start) {
  bool valid = true;
  int n = 0;
  int width;
  for (;;) {
    Byte c = *p_;
    if (c == '\n' || (c == 0 && AtEnd(p_))) {
      if (valid) {
        Error(start, "rune literal not terminated");
        valid = false;
      }
      break;
    }
    if (c == '\'') {
      ++p_;
      break;
    }
    ++n;
    if (c == '\\') {
      ++p_;
      if (!ScanEscape('\'')) valid = false;
      continue;
    }
    if (kStop.check[c]) {
      ReadChar(p_, &width);
      p_ += width;
    } else {
      ++p_;
    }
  }
  if (valid && n != 1) Error(start, "illegal rune literal");
}

void Scanner::ScanString(const Byte* start) {
  int width;
  for (;;) {
    p_ = SkipPlain<'"', '\\', '\n'>(p_, end_);
    while (!kStop.string[*p_]) ++p_;
    Byte c = *p_;
    if (c == '"') {
      ++p_;
      return;
    }
    if (c == '\n' || (c == 0 && AtEnd(p_))) {
      Error(start, "string literal not terminated");
      return;
    }
    if (c == '\\') {
      ++p_;
      ScanEscape('"');
      continue;
    }
    ReadChar(p_, &width);
    p_ += width;
  }
}

std::string_view Scanner::StripCR(std::string_view b, bool comment) {
  char* out = static_cast<char*>(region_->Allocate(b.size(), 1));
  size_t i = 0;
  for (size_t j = 0; j < b.size(); ++j) {
    char ch = b[j];
    // In a /*-style comment, keep a \r in *\r/ so the comment does not end
    // early, unless the \r directly follows the opening /*.
    if (ch != '\r' || (comment && i > 2 && out[i - 1] == '*' && j + 1 < b.size() && b[j + 1] == '/')) out[i++] = ch;
  }
  return {out, i};
}

std::string_view Scanner::ScanRawString(const Byte* start) {
  bool has_cr = false;
  int width;
  for (;;) {
    p_ = SkipPlain<'`', '\n', '\r'>(p_, end_);
    while (!kStop.raw[*p_]) ++p_;
    Byte c = *p_;
    if (c == '`') {
      ++p_;
      break;
    }
    if (c == 0 && AtEnd(p_)) {
      Error(start, "raw string literal not terminated");
      break;
    }
    if (c == '\n') {
      PassNewline(p_);
      ++p_;
    } else if (c == '\r') {
      has_cr = true;
      ++p_;
    } else {
      ReadChar(p_, &width);
      p_ += width;
    }
  }
  std::string_view lit = Lit(start);
  return has_cr ? StripCR(lit, false) : lit;
}

std::string_view Scanner::ScanComment(const Byte* start) {
  int width;
  int num_cr = 0;
  bool valid = true;
  if (start[1] == '/') {
    p_ = start + 2;
    for (;;) {
      p_ = SkipLineCommentText(p_, end_);
      while (!kStop.line_comment[*p_]) ++p_;
      Byte c = *p_;
      if (c == '\n' || (c == 0 && AtEnd(p_))) break;
      if (c == '\r') {
        ++num_cr;
        ++p_;
      } else {
        ReadChar(p_, &width);
        p_ += width;
      }
    }
  } else {
    p_ = start + 2;
    for (;;) {
      p_ = SkipPlain<'*', '\n', '\r'>(p_, end_);
      while (!kStop.block_comment[*p_]) ++p_;
      Byte c = *p_;
      if (c == '*') {
        if (p_[1] == '/') {
          p_ += 2;
          break;
        }
        ++p_;
      } else if (c == '\n') {
        PassNewline(p_);
        ++p_;
      } else if (c == '\r') {
        ++num_cr;
        ++p_;
      } else if (c == 0 && AtEnd(p_)) {
        Error(start, "comment not terminated");
        valid = false;
        break;
      } else {
        ReadChar(p_, &width);
        p_ += width;
      }
    }
  }

  std::string_view lit = Lit(start);
  // A //-comment on a line ending in "\r\n" loses the final '\r' before the
  // line directive check, as in the compiler.
  if (num_cr > 0 && lit.size() >= 2 && lit[1] == '/' && lit.back() == '\r') {
    lit.remove_suffix(1);
    --num_cr;
  }
  if (valid && (lit[1] == '*' || start == line_start_) && lit.substr(2).substr(0, 5) == "line ") {
    CheckLineDirective(start, lit);
  }
  if (num_cr > 0) lit = StripCR(lit, lit[1] == '*');
  return lit;
}

void Scanner::CheckLineDirective(const Byte* start, std::string_view text) {
  if (text[1] == '*') text.remove_suffix(2);
  text.remove_prefix(7);
  const Byte* offs = start + 7;

  Trailing t = TrailingDigits(text);
  if (t.index == 0) return;  // not a line directive
  size_t i = t.index;
  if (!t.ok) {
    Error(offs + i, "invalid line number: " + std::string(text.substr(i)));
    return;
  }
  constexpr int64_t kMaxLineCol = int64_t(1) << 30;
  int64_t line, col;
  Trailing t2 = TrailingDigits(text.substr(0, i - 1));
  if (t2.ok) {
    // //line filename:line:col
    size_t i2 = i;
    i = t2.index;
    line = t2.number;
    col = t.number;
    if (col == 0 || col > kMaxLineCol) {
      Error(offs + i2, "invalid column number: " + std::string(text.substr(i2)));
      return;
    }
    text = text.substr(0, i2 - 1);
  } else {
    line = t.number;
  }
  if (line == 0 || line > kMaxLineCol) Error(offs + i, "invalid line number: " + std::string(text.substr(i)));
}

void Scanner::ScanStringToken(TokenInfo* t, const Byte* start) {
  // Most strings end before any escape or other byte that needs a closer
  // look, which takes no call.
  const Byte* p = SkipPlain<'"', '\\', '\n'>(start + 1, end_);
  if (*p == '"') return FinishLiteral(t, start, p + 1, Token::STRING);
  ScanStringAt(t, start, p);
}

void Scanner::ScanStringAt(TokenInfo* t, const Byte* start, const Byte* p) {
  p_ = p;
  ScanString(start);
  FinishLiteral(t, start, p_, Token::STRING);
}

void Scanner::ScanCommentToken(TokenInfo* t, const Byte* start) {
  // Where a semicolon is due and a line ends before the next token, the
  // semicolon comes first, as go/scanner delivers it; the comments follow
  // with none due. A //-comment always ends its line.
  if (semi_ == kSemicolonDue) {
    if (const Byte* at = SemicolonBeforeComments(start)) {
      t->offset = TokenOffset(at);
      p_ = start;
      semi_ = kNoSemicolon;
      semicolon_ahead_ = true;
      t->tok = Token::SEMICOLON;
      t->lit = "\n";
      return;
    }
    // The token follows on this line: the comment goes between, and no
    // semicolon is due after it.
    semi_ = kNoSemicolon;
    comment_on_token_line_ = true;
    comments_after_semicolon_ = false;
  } else {
    // Where none is due, the last token takes one line, and no line may
    // end after it.
    comment_on_token_line_ = semi_ == kNoSemicolon && line_start_ <= p_;
    comments_after_semicolon_ = semicolon_ahead_;
    semicolon_ahead_ = false;
  }
  if (start[1] == '/') {
    // Most //-comments end at a newline after plain bytes and are no line
    // directive, which takes no call.
    const Byte* p = SkipLineCommentText(start + 2, end_);
    if (*p == '\n' && (start != line_start_ || start[2] != 'l')) {
      p_ = p;
      t->lit = Lit(start);
      t->tok = Token::COMMENT;
      return;
    }
  }
  ScanCommentAt(t, start);
}

const Scanner::Byte* Scanner::SemicolonBeforeComments(const Byte* start) const {
  // The semicolon sits at the first newline after the token, inside a
  // comment or not, or at the end of the file. An unterminated comment
  // runs to the end of the file.
  for (const Byte* p = start;;) {
    if (p[1] == '/') {
      const void* newline = std::memchr(p + 2, '\n', static_cast<size_t>(end_ - (p + 2)));
      return newline != nullptr ? static_cast<const Byte*>(newline) : end_;
    }
    for (p += 2;; ++p) {
      if (*p == '\n' || AtEnd(p)) return p;
      if (p[0] == '*' && p[1] == '/') break;
    }
    p += 2;
    while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
    if (*p == '\n' || AtEnd(p)) return p;
    if (p[0] != '/' || (p[1] != '/' && p[1] != '*')) return nullptr;
  }
}

void Scanner::ScanCommentAt(TokenInfo* t, const Byte* start) {
  t->lit = ScanComment(start);
  t->tok = Token::COMMENT;
}

// The tokens that are rarer or longer: numbers, runes, raw strings, the end
// of the input and illegal characters.
void Scanner::ScanOther(TokenInfo* t, const Byte* start) {
  uintptr_t semi = kSemicolonDue;
  Token tok;
  Byte c = *p_;
  switch (c) {
    case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
    case '.':
      tok = ScanNumber();
      t->lit = Lit(start);
      break;
    case '\'':
      ++p_;
      ScanRune(start);
      tok = Token::CHAR;
      t->lit = Lit(start);
      break;
    case '`':
      ++p_;
      t->lit = ScanRawString(start);
      tok = Token::STRING;
      break;
    case 0:
      if (AtEnd(p_)) {
        CheckLineLength(p_);
        if (SemicolonDue(semi_)) {
          semi_ = kNoSemicolon;
          t->tok = Token::SEMICOLON;
          t->lit = "\n";
          return;
        }
        t->tok = Token::EOF_;
        return;
      }
      [[fallthrough]];
    default: {
      int width;
      char32_t r = ReadChar(p_, &width);
      if (c >= 0x80 && unicode::IsLetter(r)) {
        p_ = IdentifierEnd(start);
        t->lit = Lit(start);
        tok = Token::IDENT;  // keywords are ASCII
        break;
      }
      // Curly quotation marks, which copy and paste bring in, are named.
      if (r == U'\u201C' || r == U'\u201D') {
        Error(start, std::string("curly quotation mark '") + (r == U'\u201C' ? "\u201C" : "\u201D") + "' (use neutral '\"')");
      } else if (r != kBom) {
        Error(start, "illegal character " + unicode::FormatCodePoint(r));
      }
      p_ += width;
      tok = Token::ILLEGAL;
      t->lit = Lit(start);
      if (!SemicolonDue(semi_)) semi = kNoSemicolon;
      break;
    }
  }
  semi_ = semi;
  t->tok = tok;
}

const Byte* Scanner::SkipBlanks(const Byte* p) {
#if defined(__SSE2__)
  // Indentation and blank lines, sixteen bytes at a time.
  while (end_ - p >= 16) {
    Blanks16 b = BlankMask16(p);
    unsigned n = __builtin_ctz(~b.blank);  // bits 16 and up are set
    unsigned newlines = b.newline & ((1u << n) - 1);
    if (newlines != 0) {
      if (SemicolonDue(semi_)) return p + __builtin_ctz(newlines);
      PassNewlinesIn16(p, newlines);
    }
    p += n;
    if (n < 16) return p;
  }
#endif
  while (kSpace.space[*p]) {
    if (*p == '\n') {
      if (SemicolonDue(semi_)) break;
      PassNewline(p);
    }
    ++p;
  }
  return p;
}

void Scanner::SetFastEnd() {
  // In a source of no more than kMaxLineLength bytes no line is too long,
  // which the fast path then need not test.
  bool fast = end_ - begin_ >= 32 && static_cast<size_t>(end_ - begin_) <= kMaxLineLength;
  fast_end_ = fast ? end_ - 31 : begin_;
}

void Scanner::ScanAfterBlanks(TokenInfo* t) {
  const Byte* start = SkipBlanks(p_);
  Byte c = *start;
  StartToken(t, start);
  // ScanToken reads 16 bytes from an identifier's first letter on.
  if (start + 1 >= fast_end_ && kIdent.ident[c] && !IsDecimal(c)) return ScanLongIdentifier(t, start);
  ScanToken(t, start, c);
}

void Scanner::ScanLongIdentifier(TokenInfo* t, const Byte* start) { ScanWord(t, start, IdentifierEnd(start + 1)); }

void Scanner::ScanWord(TokenInfo* t, const Byte* start, const Byte* end) {
  FinishWord(t, start, end, Keyword(start, static_cast<size_t>(end - start), end_ - start >= 16));
}

void Scanner::ScanKeywordCandidate(TokenInfo* t, const Byte* start, const Byte* end, size_t hash) {
#if defined(__SSE2__)
  // ScanToken found the word within the 16 bytes from its start.
  if (!SpellsKeyword(start, static_cast<size_t>(end - start), hash)) return FinishLiteral(t, start, end, Token::IDENT);
  FinishWord(t, start, end, kKeywords.tok[hash]);
#else
  FinishWord(t, start, end, KeywordCandidate(start, static_cast<size_t>(end - start), hash, true));
#endif
}

[[gnu::always_inline]] inline void Scanner::FinishWord(TokenInfo* t, const Byte* start, const Byte* end, Token tok) {
  p_ = end;
  t->lit = Lit(start);
  t->tok = tok;
  static_assert(kSemicolonDue == kSemicolonDueAfter);
  semi_ = kInsert.semi[static_cast<int>(tok)];
}

[[gnu::always_inline]] inline void Scanner::Finish(TokenInfo* t, const Byte* end, Token tok, uintptr_t semi,
                                                   std::string_view lit) {
  p_ = end;
  semi_ = semi;
  t->tok = tok;
  t->lit = lit;
}

void Scanner::ScanOtherAt(TokenInfo* t, const Byte* start) {
  p_ = start;
  t->lit = {};
  ScanOther(t, start);
}

void Scanner::ScanSemicolonAtNewline(TokenInfo* t, const Byte* newline) {
  PassNewline(newline);
  p_ = newline + 1;
  semi_ = kNoSemicolonLineEnded;
  t->tok = Token::SEMICOLON;
  t->lit = "\n";
}

// The common tokens, without a call that returns here: whatever is rare or
// long goes on in a function of its own through a tail call, so that this
// one needs no registers saved and keeps its cursor in a register.
void Scanner::Scan(TokenInfo* t) {
  // The loads below stay inside the source.
  const Byte* p = p_;
  if (p >= fast_end_) [[unlikely]] return ScanAfterBlanks(t);

  // Most tokens follow no blank or a single space. The test takes control
  // characters with the blanks; the token at them is illegal, and the
  // blanks before it are none.
  Byte c = p[0];
  if (c <= ' ') [[unlikely]] {
    if (c == ' ') {
      c = *++p;
      // Its own tail call, not a jump to the label's: one jump less for
      // the many tokens after single spaces.
      if (c > ' ') {
        StartToken(t, p);
        return ScanToken(t, p, c);
      }
    }
    // A newline right after a token that wants a semicolon, the commonest
    // blank, is the token itself.
    if (c == '\n' && SemicolonDue(semi_)) goto token;
#if defined(__SSE2__)
    if (p >= fast_end_) return ScanAfterBlanks(t);
    // The next commonest is the indentation at the start of a line, tabs
    // only as gofmt leaves it.
    if (c == '\t') {
      size_t tabs = TabRun16(p);
      if (p[tabs] > ' ') {
        p += tabs;
        c = *p;
        goto token;
      }
    }
    // And the spaces that align columns.
    if (c == ' ') {
      size_t spaces = Run16<' '>(p);
      if (p[spaces] > ' ') {
        p += spaces;
        c = *p;
        goto token;
      }
    }
    // And a line end before it where no semicolon is due.
    if (c == '\n') {
      size_t tabs = TabRun16(p + 1);
      if (p[1 + tabs] > ' ') {
        PassNewline<LineLength::kKnownShort>(p);
        p += 1 + tabs;
        c = *p;
        goto token;
      }
    }
    // Indentation and line ends, sixteen bytes at a time.
    Blanks16 b = BlankMask16(p);
    unsigned n = __builtin_ctz(~b.blank);  // bits 16 and up are set
    unsigned newlines = b.newline & ((1u << n) - 1);
    if (newlines != 0 && SemicolonDue(semi_)) {
      n = __builtin_ctz(newlines);  // the semicolon is due there
    } else {
      if (n == 16) return ScanAfterBlanks(t);
      if (newlines != 0) PassNewlinesIn16<LineLength::kKnownShort>(p, newlines);
    }
    p += n;
    c = *p;
#else
    return ScanAfterBlanks(t);
#endif
  }
 token:
  StartToken(t, p);
  ScanToken(t, p, c);
}

// Every way finishes its token itself, with its kind and flags as
// constants: a shared tail would have them put in registers first.
void Scanner::ScanToken(TokenInfo* t, const Byte* start, size_t c) {
  // The way for each first byte, by a table of our own: a switch has GCC
  // test the range before its table and take two more instructions to
  // find the address in it.
  static const void* const kWay[256] = {
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0x00
      &&other, &&other, &&newline, &&other, &&other, &&other, &&other, &&other,  // 0x08
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0x10
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0x18
      &&other, &&bang, &&string, &&other, &&other, &&percent, &&amp, &&other,  // 0x20
      &&lparen, &&rparen, &&star, &&plus, &&comma, &&minus, &&period, &&slash,  // 0x28
      &&zero, &&digit, &&digit, &&digit, &&digit, &&digit, &&digit, &&digit,  // 0x30
      &&digit, &&digit, &&colon, &&semicolon, &&less, &&equal, &&greater, &&other,  // 0x38
      &&other, &&word, &&word, &&word, &&word, &&word, &&word, &&word,  // 0x40
      &&word, &&word, &&word, &&word, &&word, &&word, &&word, &&word,  // 0x48
      &&word, &&word, &&word, &&word, &&word, &&word, &&word, &&word,  // 0x50
      &&word, &&word, &&word, &&lbrack, &&other, &&rbrack, &&caret, &&word,  // 0x58
      &&other, &&word, &&word, &&word, &&word, &&word, &&word, &&word,  // 0x60
      &&word, &&word, &&word, &&word, &&word, &&word, &&word, &&word,  // 0x68
      &&word, &&word, &&word, &&word, &&word, &&word, &&word, &&word,  // 0x70
      &&word, &&word, &&word, &&lbrace, &&bar, &&rbrace, &&tilde, &&other,  // 0x78
      // The bytes above ASCII: letters of identifiers or illegal characters.
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0x80
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0x88
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0x90
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0x98
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xa0
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xa8
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xb0
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xb8
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xc0
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xc8
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xd0
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xd8
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xe0
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xe8
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xf0
      &&other, &&other, &&other, &&other, &&other, &&other, &&other, &&other,  // 0xf8
  };
  const Byte* p = start;
  goto *kWay[c];
 digit:
  // Plain decimal integers are most numbers: the digits, and a look at
  // what follows them.
  ++p;
  while (IsDecimal(*p)) ++p;
  if (kNumberGoesOn.after_decimal[*p]) [[unlikely]] return ScanOtherAt(t, start);
  return FinishLiteral(t, start, p, Token::INT);
 zero:
  // A lone 0, or hexadecimal digits (tables are full of them).
  ++p;
  if (Lower(*p) == 'x' && IsHex(p[1])) {
    p += 2;
    while (IsHex(*p)) ++p;
    if (kNumberGoesOn.after_hex[*p]) [[unlikely]] return ScanOtherAt(t, start);
  } else if (IsDecimal(*p) || kNumberGoesOn.after_decimal[*p]) {
    return ScanOtherAt(t, start);
  }
  return FinishLiteral(t, start, p, Token::INT);
 other:
  return ScanOtherAt(t, start);
 string:
  return ScanStringToken(t, start);
 slash:
  if (p[1] == '/' || p[1] == '*') return ScanCommentToken(t, start);
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::QUO_ASSIGN);
  return FinishOperator(t, p + 1, Token::QUO);
 word: {
    // Identifiers are mostly short and ASCII: one look at 16 bytes usually
    // finds the end. They are read from the first letter on, which makes
    // the run the length.
#if defined(__SSE2__)
    size_t n = IdentRun16(start);
    p = start + n;
    if (n == 16 || *p >= 0x80) [[unlikely]] return ScanLongIdentifier(t, start);
    // Most identifiers are told from the keywords by the hash and length
    // alone. The rest are compared in a function of their own, so that
    // the registers the comparison takes are not saved for every token.
    size_t hash = KeywordHash(start, n);
    if (MayBeKeyword(hash, n)) return ScanKeywordCandidate(t, start, p, hash);
    return FinishLiteral(t, start, p, Token::IDENT);
#else
    return ScanLongIdentifier(t, start);
#endif
  }
 newline:
  // Only reached when a semicolon is due. Scan's fast path, where no line
  // is too long, has the next line's 16 bytes inside the source.
  if (p >= fast_end_) [[unlikely]] {
    return ScanSemicolonAtNewline(t, p);
  }
  PassNewline<LineLength::kKnownShort>(p);
  ++p;
#if defined(__SSE2__)
  // The next line's indentation, tabs only as gofmt leaves it, is passed
  // here at once when an ASCII token follows it (the character after the
  // semicolon is then as harmless as a tab to CheckLookahead).
  {
    size_t tabs = TabRun16(p);
    if (static_cast<signed char>(p[tabs]) > ' ') p += tabs;
  }
#endif
  return Finish(t, p, Token::SEMICOLON, kNoSemicolonLineEnded, "\n");
 colon:
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::DEFINE);
  return FinishOperator(t, p + 1, Token::COLON);
 period:
  if (IsDecimal(p[1])) return ScanOtherAt(t, start);
  if (p[1] == '.' && p[2] == '.') return FinishOperator(t, p + 3, Token::ELLIPSIS);
  return FinishOperator(t, p + 1, Token::PERIOD);
 comma:
  return FinishOperator(t, p + 1, Token::COMMA);
 semicolon:
  return Finish(t, p + 1, Token::SEMICOLON, kNoSemicolon, ";");
 lparen:
  return FinishOperator(t, p + 1, Token::LPAREN);
 rparen:
  return FinishOperator(t, p + 1, Token::RPAREN, true);
 lbrack:
  return FinishOperator(t, p + 1, Token::LBRACK);
 rbrack:
  return FinishOperator(t, p + 1, Token::RBRACK, true);
 lbrace:
  return FinishOperator(t, p + 1, Token::LBRACE);
 rbrace:
  return FinishOperator(t, p + 1, Token::RBRACE, true);
 plus:
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::ADD_ASSIGN);
  if (p[1] == '+') return FinishOperator(t, p + 2, Token::INC, true);
  return FinishOperator(t, p + 1, Token::ADD);
 minus:
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::SUB_ASSIGN);
  if (p[1] == '-') return FinishOperator(t, p + 2, Token::DEC, true);
  return FinishOperator(t, p + 1, Token::SUB);
 star:
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::MUL_ASSIGN);
  return FinishOperator(t, p + 1, Token::MUL);
 percent:
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::REM_ASSIGN);
  return FinishOperator(t, p + 1, Token::REM);
 caret:
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::XOR_ASSIGN);
  return FinishOperator(t, p + 1, Token::XOR);
 less:
  if (p[1] == '-') return FinishOperator(t, p + 2, Token::ARROW);
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::LEQ);
  if (p[1] == '<') {
    if (p[2] == '=') return FinishOperator(t, p + 3, Token::SHL_ASSIGN);
    return FinishOperator(t, p + 2, Token::SHL);
  }
  return FinishOperator(t, p + 1, Token::LSS);
 greater:
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::GEQ);
  if (p[1] == '>') {
    if (p[2] == '=') return FinishOperator(t, p + 3, Token::SHR_ASSIGN);
    return FinishOperator(t, p + 2, Token::SHR);
  }
  return FinishOperator(t, p + 1, Token::GTR);
 equal:
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::EQL);
  return FinishOperator(t, p + 1, Token::ASSIGN);
 bang:
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::NEQ);
  return FinishOperator(t, p + 1, Token::NOT);
 amp:
  if (p[1] == '^') {
    if (p[2] == '=') return FinishOperator(t, p + 3, Token::AND_NOT_ASSIGN);
    return FinishOperator(t, p + 2, Token::AND_NOT);
  }
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::AND_ASSIGN);
  if (p[1] == '&') return FinishOperator(t, p + 2, Token::LAND);
  return FinishOperator(t, p + 1, Token::AND);
 bar:
  if (p[1] == '=') return FinishOperator(t, p + 2, Token::OR_ASSIGN);
  if (p[1] == '|') return FinishOperator(t, p + 2, Token::LOR);
  return FinishOperator(t, p + 1, Token::OR);
 tilde:
  return FinishOperator(t, p + 1, Token::TILDE);
}

}  // namespace gosyntax
