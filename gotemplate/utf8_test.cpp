/*
 * Checks UTF-8 decoding, encoding, validation and rune classes against fixed samples. The decoding
 * tests cover both ends of a string, including malformed bytes, and the encoding test feeds the
 * encoder's output to the counter and the validator.
 */
#include "gotemplate/utf8.h"

#include <gtest/gtest.h>

namespace gotemplate::utf8 {
namespace {

TEST(Utf8Test, DecodeRuneAcceptsOnlyWellFormedSequences) {
  struct Case {
    std::string_view in;
    char32_t rune;
    size_t width;
  } cases[] = {
      {"", kRuneError, 0},
      {"a", 'a', 1},
      {"é", 0xE9, 2},
      {"日", 0x65E5, 3},
      {"😀", 0x1F600, 4},
      {"\xef\xbf\xbd", kRuneError, 3},  // an encoded U+FFFD is valid
      {"\x80", kRuneError, 1},          // lone continuation byte
      {"\xc0\x80", kRuneError, 1},      // overlong
      {"\xe0\x80\x80", kRuneError, 1},  // overlong
      {"\xed\xa0\x80", kRuneError, 1},  // surrogate
      {"\xf4\x90\x80\x80", kRuneError, 1},  // above U+10FFFF
      {"\xe6\x97", kRuneError, 1},      // truncated
  };
  for (const Case& c : cases) {
    const Decoded d = DecodeRune(c.in);
    EXPECT_EQ(d.rune, c.rune) << c.in;
    EXPECT_EQ(d.width, c.width) << c.in;
  }
}

// In the fourth case 0x97 is a stray continuation byte after 'a', so it counts alone with width 1;
// in the last the sequence lacks its third byte, so its tail cannot form a rune.
TEST(Utf8Test, DecodeLastRuneMirrorsDecodeRune) {
  EXPECT_EQ(DecodeLastRune("ab").rune, 'b');
  EXPECT_EQ(DecodeLastRune("a日").rune, 0x65E5u);
  EXPECT_EQ(DecodeLastRune("a日").width, 3u);
  EXPECT_EQ(DecodeLastRune("a\x97").width, 1u);
  EXPECT_EQ(DecodeLastRune("\xe6\x97").rune, kRuneError);
}

TEST(Utf8Test, EncodeCountAndValidate) {
  std::string s;
  // The surrogate 0xD800 is written as U+FFFD, so the result still validates and counts five
  // runes.
  for (char32_t r : {char32_t{'x'}, char32_t{0xE9}, char32_t{0x65E5}, char32_t{0x1F600}, char32_t{0xD800}}) AppendRune(&s, r);
  EXPECT_EQ(s, "xé日😀\uFFFD");
  EXPECT_EQ(RuneCount(s), 5u);
  // The literal is split because a hex escape takes every hex digit that follows, and 'b' would
  // become part of it.
  EXPECT_EQ(RuneCount("a\xff" "b"), 3u);
  EXPECT_TRUE(ValidString(s));
  EXPECT_FALSE(ValidString("a\xff"));
  EXPECT_EQ(RuneLen(0x10FFFF), 4u);
  EXPECT_EQ(RuneLen(0x110000), 3u);  // encoded as U+FFFD
}

TEST(Utf8Test, RuneClassesFollowGo) {
  EXPECT_TRUE(IsLetter('a') && IsLetter('Z') && IsLetter(0xE9) && IsLetter(0x65E5));
  EXPECT_FALSE(IsLetter('_') || IsLetter('1') || IsLetter(0x20AC));
  EXPECT_TRUE(IsDigit('7') && IsDigit(0x0663));  // ARABIC-INDIC DIGIT THREE
  EXPECT_FALSE(IsDigit(0x00B2));                  // superscript two is No, not Nd
  EXPECT_TRUE(IsPrint(' ') && IsPrint(0xE9) && IsPrint(0x1F600) && IsPrint(0xFFFD));
  EXPECT_FALSE(IsPrint('\t') || IsPrint(0x7F) || IsPrint(0xAD) || IsPrint(0x200B) || IsPrint(0xA0));
}

}  // namespace
}  // namespace gotemplate::utf8
