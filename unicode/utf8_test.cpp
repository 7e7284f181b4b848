#include "unicode/utf8.h"

#include <gtest/gtest.h>

namespace unicode {
namespace {

struct DecodeCase {
  std::string_view in;
  char32_t rune;
  int width;
};

void ExpectDecoded(const DecodeCase& c, Decoded d) {
  EXPECT_EQ(d.rune, c.rune) << c.in;
  EXPECT_EQ(d.width, c.width) << c.in;
}

TEST(Utf8Test, DecodeRuneAcceptsOnlyWellFormedSequences) {
  const DecodeCase cases[] = {
      {"", kRuneError, 0},
      {"a", 'a', 1},
      {"\x7f", 0x7F, 1},
      {"é", 0xE9, 2},
      {"\xdf\xbf", 0x7FF, 2},
      {"\xe0\xa0\x80", 0x800, 3},  // smallest three-byte form
      {"日", 0x65E5, 3},
      {"\xed\x9f\xbf", 0xD7FF, 3},  // just below the surrogates
      {"😀", 0x1F600, 4},
      {"\xf4\x8f\xbf\xbf", kMaxRune, 4},
      {"\xef\xbf\xbd", kRuneError, 3},      // an encoded U+FFFD is valid
      {"\x80", kRuneError, 1},              // lone continuation byte
      {"\xc0\x80", kRuneError, 1},          // overlong
      {"\xc1\xbf", kRuneError, 1},          // overlong
      {"\xe0\x80\x80", kRuneError, 1},      // overlong
      {"\xf0\x8f\xbf\xbf", kRuneError, 1},  // overlong
      {"\xed\xa0\x80", kRuneError, 1},      // surrogate
      {"\xf4\x90\x80\x80", kRuneError, 1},  // above U+10FFFF
      {"\xf5\x80\x80\x80", kRuneError, 1},  // no such lead byte
      {"\xff", kRuneError, 1},
      {"\xe6\x97", kRuneError, 1},          // truncated
      {"\xe6\x97" "a", kRuneError, 1},      // bad third byte
      {"\xc3" "A", kRuneError, 1},          // lead byte without continuation
  };
  for (const DecodeCase& c : cases) ExpectDecoded(c, DecodeRune(c.in));
}

TEST(Utf8Test, DecodeRuneReadsNoFurtherThanTheGivenLength) {
  // The bytes after the limit would complete the sequence.
  const char text[] = "日本";
  EXPECT_EQ(DecodeRune(text, 2).rune, kRuneError);
  EXPECT_EQ(DecodeRune(text, 2).width, 1);
  EXPECT_EQ(DecodeRune(text, 0).width, 0);
  EXPECT_EQ(DecodeRune(text + 3, 3).rune, 0x672Cu);
}

TEST(Utf8Test, DecodeLastRuneMirrorsDecodeRune) {
  const DecodeCase cases[] = {
      {"", kRuneError, 0},
      {"ab", 'b', 1},
      {"a日", 0x65E5, 3},
      {"😀", 0x1F600, 4},
      {"a\x97", kRuneError, 1},
      {"\xe6\x97", kRuneError, 1},
      {"\x80\x80\x80\x80\x80", kRuneError, 1},  // looks back at most four bytes
      {"日\x80", kRuneError, 1},                // a valid rune, then a stray byte
  };
  for (const DecodeCase& c : cases) ExpectDecoded(c, DecodeLastRune(c.in));
}

TEST(Utf8Test, EncodeCountAndValidate) {
  std::string s;
  for (char32_t r : {char32_t{'x'}, char32_t{0xE9}, char32_t{0x65E5}, char32_t{0x1F600}, char32_t{0xD800}, char32_t{0x110000}}) {
    AppendRune(&s, r);
  }
  EXPECT_EQ(s, "xé日😀\uFFFD\uFFFD");
  EXPECT_EQ(RuneCount(s), 6u);
  EXPECT_EQ(RuneCount("a\xff" "b"), 3u);
  EXPECT_EQ(RuneCount("\xe6\x97"), 2u);  // each byte of a truncated rune counts
  EXPECT_TRUE(ValidString(s));
  EXPECT_TRUE(ValidString(""));
  EXPECT_FALSE(ValidString("a\xff"));
  EXPECT_FALSE(ValidString("ok\xed\xa0\x80"));
  EXPECT_EQ(RuneLen('x'), 1);
  EXPECT_EQ(RuneLen(0x7FF), 2);
  EXPECT_EQ(RuneLen(0xFFFF), 3);
  EXPECT_EQ(RuneLen(0x10FFFF), 4);
  EXPECT_EQ(RuneLen(0xDFFF), 3);      // encoded as U+FFFD
  EXPECT_EQ(RuneLen(0x110000), 3);    // encoded as U+FFFD
  EXPECT_TRUE(ValidRune(0xD7FF) && ValidRune(0xE000) && ValidRune(kMaxRune));
  EXPECT_FALSE(ValidRune(0xD800) || ValidRune(0xDFFF) || ValidRune(kMaxRune + 1));
}

TEST(Utf8Test, EveryValidRuneRoundTrips) {
  for (char32_t r = 0; r <= kMaxRune; ++r) {
    if (!ValidRune(r)) continue;
    std::string s;
    AppendRune(&s, r);
    const Decoded d = DecodeRune(s);
    ASSERT_EQ(d.rune, r);
    ASSERT_EQ(d.width, static_cast<int>(s.size()));
    ASSERT_EQ(RuneLen(r), d.width);
  }
}

}  // namespace
}  // namespace unicode
