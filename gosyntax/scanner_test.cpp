#include "gosyntax/scanner.h"

#include <gtest/gtest.h>

#include <string>

namespace gosyntax {
namespace {

// The token stream of `src` as "TOKEN:lit" items; semicolons show their
// literal as ; or \n, literals and comments their text.
std::string Tokens(const std::string& src) {
  Region region;
  Scanner scanner(src, &region);
  std::string out;
  for (;;) {
    TokenInfo t;
    scanner.Scan(&t);
    if (t.tok == Token::EOF_) break;
    if (!out.empty()) out += ' ';
    if (t.tok == Token::SEMICOLON) {
      out += t.lit == "\n" ? "$" : ";";
    } else if (IsLiteral(t.tok) || t.tok == Token::COMMENT || t.tok == Token::ILLEGAL) {
      out += std::string(TokenString(t.tok)) + ":" + std::string(t.lit);
    } else {
      out += std::string(TokenString(t.tok));
    }
  }
  return out;
}

// Tokens(src) again with blanks after it, so that its tokens are scanned by
// the fast path, which stops short of the end of the source: the two ways
// must agree.
void ExpectTokensBothWays(const std::string& src, const std::string& want) {
  EXPECT_EQ(Tokens(src), want) << src;
  EXPECT_EQ(Tokens(src + "\n" + std::string(40, ' ')), want) << src << " (fast path)";
}

// The first error of scanning `src` completely, as "offset: message".
std::string FirstError(const std::string& src) {
  Region region;
  Scanner scanner(src, &region);
  TokenInfo t;
  do scanner.Scan(&t);
  while (t.tok != Token::EOF_);
  scanner.CheckLookahead();
  if (!scanner.errors().any()) return "";
  return std::to_string(scanner.errors().first_offset()) + ": " + scanner.errors().first_message();
}

TEST(ScannerTest, Literals) {
  struct Case {
    std::string src, want;
  } cases[] = {
      {"0 123 0x1F 0o17 017 0b101 1_000", "INT:0 INT:123 INT:0x1F INT:0o17 INT:017 INT:0b101 INT:1_000 $"},
      {"1. .5 1e10 1.5E-3 0x1p-2 0X.8P+1", "FLOAT:1. FLOAT:.5 FLOAT:1e10 FLOAT:1.5E-3 FLOAT:0x1p-2 FLOAT:0X.8P+1 $"},
      {"1i 0.5i 0x10i 09i", "IMAG:1i IMAG:0.5i IMAG:0x10i IMAG:09i $"},
      // Where the digits of a number end and the next token begins.
      {"0x1g 0xaB_c 0) 7x 0x", "INT:0x1 IDENT:g INT:0xaB_c INT:0 ) INT:7 IDENT:x INT:0x $"},
      {"'a' '\\n' '\\x41' '\\u00e9' '\\U0001F600' '\\''", "CHAR:'a' CHAR:'\\n' CHAR:'\\x41' CHAR:'\\u00e9' CHAR:'\\U0001F600' CHAR:'\\'' $"},
      {"\"a\\tb\" `raw\\n`", "STRING:\"a\\tb\" STRING:`raw\\n` $"},
      {"`a\r\nb`", "STRING:`a\nb` $"},  // carriage returns leave raw strings
      {"x.y...z", "IDENT:x . IDENT:y ... IDENT:z $"},
      {"a&^=b<<=c>>=d&&e||f<-g", "IDENT:a &^= IDENT:b <<= IDENT:c >>= IDENT:d && IDENT:e || IDENT:f <- IDENT:g $"},
      {"~int|string", "~ IDENT:int | IDENT:string $"},
      {"héllo 世界 _x9", "IDENT:héllo IDENT:世界 IDENT:_x9 $"},
      {"\U00031350 a\u0870", "IDENT:\U00031350 IDENT:a\u0870 $"},  // letters new in Unicode 14 and 15
      {"\xEF\xBB\xBFpackage p", "package IDENT:p $"},  // a leading byte order mark is skipped
      // Identifiers around the 16 bytes read at once, and words the
      // keyword hash must tell from keywords.
      {"abcdefghijklmno abcdefghijklmnop abcdefghijklmnopq",
       "IDENT:abcdefghijklmno IDENT:abcdefghijklmnop IDENT:abcdefghijklmnopq $"},
      {"fallthroughs breaks default_ chan2 go", "IDENT:fallthroughs IDENT:breaks IDENT:default_ IDENT:chan2 go"},
      {"a/b /= c", "IDENT:a / IDENT:b /= IDENT:c $"},
  };
  for (const Case& c : cases) ExpectTokensBothWays(c.src, c.want);
}

TEST(ScannerTest, SemicolonInsertion) {
  struct Case {
    std::string src, want;
  } cases[] = {
      {"foo\n", "IDENT:foo $"},
      {"foo", "IDENT:foo $"},  // at the end of the file too
      {"1\n'x'\n\"s\"\n`r`\n", "INT:1 $ CHAR:'x' $ STRING:\"s\" $ STRING:`r` $"},
      {"break\ncontinue\nfallthrough\nreturn\n", "break $ continue $ fallthrough $ return $"},
      {")\n]\n}\n++\n--\n", ") $ ] $ } $ ++ $ -- $"},
      {"+\n(\n,\nfunc\nif\n", "+ ( , func if"},  // no semicolon after these
      {"x;y", "IDENT:x ; IDENT:y $"},
      // The inserted semicolon comes before the comments when a line ends
      // before the next token, and none is due after them.
      {"foo // c\nbar", "IDENT:foo $ COMMENT:// c IDENT:bar $"},
      {"foo // c", "IDENT:foo $ COMMENT:// c"},
      {"foo /* c */\n", "IDENT:foo $ COMMENT:/* c */"},
      {"foo /* c */", "IDENT:foo $ COMMENT:/* c */"},
      {"foo /* a */ /* b */\t\r\n", "IDENT:foo $ COMMENT:/* a */ COMMENT:/* b */"},
      {"foo /* a */ // b\n", "IDENT:foo $ COMMENT:/* a */ COMMENT:// b"},
      {"foo /* a\nb */ bar", "IDENT:foo $ COMMENT:/* a\nb */ IDENT:bar $"},
      {"foo /* a */ /* b\n */ /* c */ bar", "IDENT:foo $ COMMENT:/* a */ COMMENT:/* b\n */ COMMENT:/* c */ IDENT:bar $"},
      // Otherwise the comments come between the tokens.
      {"foo /* a */ /* b */ x", "IDENT:foo COMMENT:/* a */ COMMENT:/* b */ IDENT:x $"},
      {"foo /* a */ / x", "IDENT:foo COMMENT:/* a */ / IDENT:x $"},
      {"foo /* a */ ;", "IDENT:foo COMMENT:/* a */ ;"},
      {"foo\n// c\nbar", "IDENT:foo $ COMMENT:// c IDENT:bar $"},
      {"// c\r\nx", "COMMENT:// c IDENT:x $"},
      // Indentation, blank lines and comments between lines.
      {"if x {\n\t\treturn\n\t}\n\n\t// c\n\tgoto L\n", "if IDENT:x { return $ } $ COMMENT:// c goto IDENT:L $"},
      {"x\n\t \ty\n\t\n\tz", "IDENT:x $ IDENT:y $ IDENT:z $"},
      {"f(a,\n\tb,\n\n\t\tc)", "IDENT:f ( IDENT:a , IDENT:b , IDENT:c ) $"},
      {"type T struct {\n\tA    int   // a\n\tBcd  string\n}",
       "type IDENT:T struct { IDENT:A IDENT:int $ COMMENT:// a IDENT:Bcd IDENT:string $ } $"},
  };
  for (const Case& c : cases) ExpectTokensBothWays(c.src, c.want);
}

TEST(ScannerTest, SemicolonPositions) {
  // A semicolon due before comments sits at the first newline after its
  // token, inside a /* */ comment or after a //-comment, as anywhere else.
  // An offset base moves every one of them, and no error offset.
  std::string src = "a // c\nb /* x\ny\n */ c /* d */\ne\n'";
  struct Case {
    uint32_t base;
    std::string want;
  } cases[] = {{0, "6@1 13@2 29@4 31@5 33@6 "}, {1000, "1006@1 1013@2 1029@4 1031@5 1033@6 "}};
  for (const Case& c : cases) {
    Region region;
    Scanner scanner(src, &region, c.base);
    std::string positions;
    TokenInfo t;
    for (scanner.Scan(&t); t.tok != Token::EOF_; scanner.Scan(&t)) {
      if (t.tok == Token::SEMICOLON) positions += std::to_string(t.offset) + "@" + std::to_string(t.line) + " ";
    }
    EXPECT_EQ(positions, c.want) << c.base;
    EXPECT_EQ(scanner.errors().first_offset(), 32u) << c.base;  // the rune not terminated
  }
}

// For each first comment after a token in `src`, its text and whether it
// is on that token's line as go/parser sees it ("+") or not ("-").
std::string CommentsOnTokenLines(const std::string& src) {
  Region region;
  Scanner scanner(src, &region);
  std::string out;
  Token prev = Token::ILLEGAL;
  for (;;) {
    TokenInfo t;
    scanner.Scan(&t);
    if (t.tok == Token::EOF_) break;
    if (t.tok == Token::COMMENT && prev != Token::COMMENT) {
      out += std::string(t.lit) + (scanner.comment_on_token_line() ? "+ " : "- ");
    }
    prev = t.tok;
  }
  return out;
}

TEST(ScannerTest, CommentOnTokenLine) {
  struct Case {
    std::string src, want;
  } cases[] = {
      {"// a\nx // b\ny\n// c\n", "// a- // b+ // c- "},  // none before the first token
      {"f( // a\n\tx,\n\t// b\n\ty, /* c */ z)", "// a+ // b- /* c */+ "},
      {"x; // a\n", "// a+ "},
      // go/scanner delivers the semicolon due after a raw string over
      // several lines before the comment, on the comment's line.
      {"x = `a\nb` // c\n", "// c+ "},
      // The comments after a semicolon at their line.
      {"x /* a\nb */ /* c */\n", "/* a\nb */+ "},
      {"x /* a */ /* b */\n// c\n", "/* a */+ "},
      {"x\n/* a */ y", "/* a */- "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommentsOnTokenLines(c.src), c.want) << c.src;
    EXPECT_EQ(CommentsOnTokenLines(c.src + std::string(40, ' ')), c.want) << c.src << " (fast path)";
  }
}

TEST(ScannerTest, Errors) {
  struct Case {
    std::string src, want;
  } cases[] = {
      {"x := 'ab'", "5: illegal rune literal"},
      {"''", "0: illegal rune literal"},
      {"'a", "0: rune literal not terminated"},
      {"\"abc\n\"", "0: string literal not terminated"},
      {"`abc", "0: raw string literal not terminated"},
      {"/* abc", "0: comment not terminated"},
      {"\"\\q\"", "2: unknown escape sequence"},
      {"\"\\x4g\"", "4: illegal character U+0067 'g' in escape sequence"},
      {"'\\uD800'", "2: escape sequence is invalid Unicode code point"},
      {"\"\\400\"", "2: escape sequence is invalid Unicode code point"},
      {"0x", "2: hexadecimal literal has no digits"},
      {"0b12", "3: invalid digit '2' in binary literal"},
      {"078", "2: invalid digit '8' in octal literal"},
      {"0x1.5", "5: hexadecimal mantissa requires a 'p' exponent"},
      {"1e", "2: exponent has no digits"},
      {"0b1.0", "3: invalid radix point in binary literal"},
      {"0x1e5p1_", "7: '_' must separate successive digits"},
      {"1__0", "2: '_' must separate successive digits"},
      {"a # b", "2: illegal character U+0023 '#'"},
      {"a \x01", "2: illegal character U+0001"},
      {std::string("a\0b", 3), "1: illegal character NUL"},
      {"\"a\xff" "b\"", "2: illegal UTF-8 encoding"},
      {"x \xEF\xBB\xBF", "2: illegal byte order mark"},
      {"//line foo:x\n", "11: invalid line number: x"},
      {"//line foo:10:0\n", "14: invalid column number: 0"},
      {"x //line foo:x\n", ""},  // not at the start of a line: an ordinary comment
      {"/*line foo:0*/", "11: invalid line number: 0"},
      {"x\n//line foo:x\n", "13: invalid line number: x"},
      // Line and column numbers go up to 2^30.
      {"//line foo:1073741824:1073741824\n", ""},
      {"//line foo:1073741825\n", "11: invalid line number: 1073741825"},
      {"//line foo:1:1073741825\n", "13: invalid column number: 1073741825"},
      {"a \u201c", "2: curly quotation mark '\u201c' (use neutral '\"')"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstError(c.src), c.want) << c.src;
    // Blanks after it change no first error, and have the fast path scan
    // the tokens.
    EXPECT_EQ(FirstError(c.src + std::string(40, ' ')), c.want) << c.src << " (fast path)";
  }
}

TEST(ScannerTest, LongLine) {
  // A line too long wherever it ends: at a newline where a semicolon is
  // due, among blanks (the last few bytes, or sixteen at a time), inside
  // a raw string or a comment, or at the end of the file. A line of
  // kMaxLineLength bytes is allowed; lines are measured from the last of
  // the newlines before them, here two passed sixteen bytes at a time.
  const std::string too_long = std::to_string(kMaxLineLength) + ": line too long";
  const std::string spaces(kMaxLineLength + 10, ' ');
  const std::string letters(kMaxLineLength + 10, 'a');
  const std::string longest(kMaxLineLength, ' ');
  struct Case {
    std::string src;
    std::string want;
  } cases[] = {
      {"x" + spaces + "y\n", too_long},
      {"{" + spaces + "\n}", too_long},
      {"{" + spaces + "\n" + std::string(20, ' ') + "}", too_long},
      {"`" + letters + "\n`", too_long},
      {"/*" + letters + "\n*/", too_long},
      {"x" + spaces, too_long},
      {"{\n\n" + longest + "\n" + std::string(20, ' ') + "}", ""},
      {"{\n\n" + longest + " \n" + std::string(20, ' ') + "}",
       std::to_string(3 + kMaxLineLength) + ": line too long"},
      {longest.substr(1) + "x\ny", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstError(c.src), c.want) << c.src.substr(0, 4);
  }
  EXPECT_EQ(FirstError("x" + std::string(100000, ' ') + "y\n"), "");
  // A source too long for the fast path, whose lines are all short, is
  // scanned as well the slow way.
  std::string src2 = "if x {\n\treturn a // c\n\tb = 0x1F\n}\n";
  std::string blank_lines;
  while (blank_lines.size() <= kMaxLineLength) blank_lines += std::string(999, ' ') + "\n";
  EXPECT_EQ(Tokens(src2 + blank_lines), Tokens(src2));
  EXPECT_EQ(FirstError(src2 + blank_lines), "");
}

}  // namespace
}  // namespace gosyntax
