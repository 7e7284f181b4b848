/*
 * Checks quoting and unquoting against tables of literals. The quoting tests run each input in
 * both the plain and the ASCII-only mode, and the string test also asks whether a raw literal
 * could hold it. The unquoting test feeds whole literals to Unquote, including ones it must
 * reject.
 */
#include "strconv/quote.h"

#include <gtest/gtest.h>

#include <string>

namespace strconv {
namespace {

// Expected texts come from Go's strconv.
TEST(QuoteTest, QuoteAndBackquote) {
  struct Case {
    // A string_view lets the row with a zero byte give its length of 3, since a plain C string
    // would end there.
    std::string_view in;
    const char* quoted;
    const char* ascii;
    // A raw literal may hold an unprintable character such as U+E0001, which the quoted form
    // escapes, but not U+FEFF.
    bool backquote;
  } cases[] = {
      {"", R"("")", R"("")", true},
      {"a\"b\\c", R"("a\"b\\c")", R"("a\"b\\c")", true},
      {"tab\there\n", R"("tab\there\n")", R"("tab\there\n")", false},
      {std::string_view("\x00\a\x7f", 3), R"("\x00\a\x7f")", R"("\x00\a\x7f")", false},
      {"é日本", R"("é日本")", R"("\u00e9\u65e5\u672c")", true},
      {"\xff\xfe", R"("\xff\xfe")", R"("\xff\xfe")", false},
      {"\u00ad\u200b\ufeff", R"("\u00ad\u200b\ufeff")", R"("\u00ad\u200b\ufeff")", false},
      {"😀", R"("😀")", R"("\U0001f600")", true},
      {"\U000e0001", R"("\U000e0001")", R"("\U000e0001")", true},
      {"'", R"("'")", R"("'")", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Quote(c.in), c.quoted) << c.in;
    std::string ascii;
    AppendQuote(&ascii, c.in, /*ascii_only=*/true);
    EXPECT_EQ(ascii, c.ascii) << c.in;
    EXPECT_EQ(CanBackquote(c.in), c.backquote) << c.in;
  }
}

TEST(QuoteTest, QuoteRune) {
  struct Case {
    // 0xD800 is a surrogate half and 0x110000 lies past the last code point, so both come out as
    // U+FFFD.
    char32_t r;
    const char* quoted;
    const char* ascii;
  } cases[] = {
      {'a', "'a'", "'a'"},         {'\'', R"('\'')", R"('\'')"},     {'"', R"('"')", R"('"')"},
      {'\n', R"('\n')", R"('\n')"}, {0, R"('\x00')", R"('\x00')"},     {0xE9, "'é'", R"('\u00e9')"},
      {0xD800, "'�'", R"('\ufffd')"}, {0x110000, "'�'", R"('\ufffd')"}, {0x1F600, "'😀'", R"('\U0001f600')"},
      {0xAD, R"('\u00ad')", R"('\u00ad')"},
  };
  for (const Case& c : cases) {
    std::string quoted, ascii;
    AppendQuoteRune(&quoted, c.r);
    AppendQuoteRune(&ascii, c.r, /*ascii_only=*/true);
    EXPECT_EQ(quoted, c.quoted) << static_cast<uint32_t>(c.r);
    EXPECT_EQ(ascii, c.ascii) << static_cast<uint32_t>(c.r);
  }
}

TEST(QuoteTest, Unquote) {
  struct Case {
    std::string_view in;
    // An invalid byte standing bare in a literal becomes U+FFFD and is not an error.
    const char* out;  // null: invalid syntax
  } cases[] = {
      {R"("abc")", "abc"},
      {R"("a\nb")", "a\nb"},
      {R"("\x41\101\u00e9\U0001F600")", "AAé😀"},
      {"`a\rb`", "ab"},
      {"'a'", "a"},
      {R"('\'')", "'"},
      {R"('"')", "\""},
      {"''", ""},
      {"\"\xff\"", "\uFFFD"},
      {"\"\xff\\n\"", "\uFFFD\n"},
      {R"("\'")", nullptr},
      {R"("\")", nullptr},
      {R"("a)", nullptr},
      {R"("\q")", nullptr},
      {"'ab'", nullptr},
      {R"("\ud800")", nullptr},
      {R"("\400")", nullptr},
      {"`x`y", nullptr},
      {R"("a"b)", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> got = Unquote(c.in);
    if (c.out == nullptr) {
      EXPECT_FALSE(got.has_value()) << c.in;
    } else {
      // A missing value turns into a text that matches no row, so it fails as a mismatch and the
      // loop goes on.
      EXPECT_EQ(got.value_or("<error>"), c.out) << c.in;
    }
  }
}

}  // namespace
}  // namespace strconv
