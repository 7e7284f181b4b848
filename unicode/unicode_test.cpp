#include "unicode/unicode.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "unicode/utf8.h"

namespace unicode {
namespace {

// Expected classes as Go 1.23's unicode package gives them, chosen at the
// ASCII/table boundary, at range edges and where two classes part ways.
TEST(UnicodeTest, RuneClassesFollowGo) {
  struct Case {
    char32_t r;
    bool letter, digit, upper, space, graphic, print;
  } cases[] = {
      // rune      letter digit  upper  space  graphic print
      {'a',        true,  false, false, false, true,  true},
      {'Z',        true,  false, true,  false, true,  true},
      {'@',        false, false, false, false, true,  true},   // just below A
      {'[',        false, false, false, false, true,  true},   // just above Z
      {'`',        false, false, false, false, true,  true},   // just below a
      {'{',        false, false, false, false, true,  true},   // just above z
      {'_',        false, false, false, false, true,  true},
      {'0',        false, true,  false, false, true,  true},
      {'9',        false, true,  false, false, true,  true},
      {'/',        false, false, false, false, true,  true},
      {':',        false, false, false, false, true,  true},
      {' ',        false, false, false, true,  true,  true},
      {'\t',       false, false, false, true,  false, false},
      {'\r',       false, false, false, true,  false, false},
      {0x0E,       false, false, false, false, false, false},
      {0x1F,       false, false, false, false, false, false},
      {'~',        false, false, false, false, true,  true},
      {0x7F,       false, false, false, false, false, false},
      {0x80,       false, false, false, false, false, false},
      {0x85,       false, false, false, true,  false, false},  // NEL
      {0xA0,       false, false, false, true,  true,  false},  // no-break space: graphic, not printable
      {0xAA,       true,  false, false, false, true,  true},   // first non-ASCII letter
      {0xAD,       false, false, false, false, false, false},  // soft hyphen is Cf
      {0xB2,       false, false, false, false, true,  true},   // superscript two is No, not Nd
      {0xC0,       true,  false, true,  false, true,  true},
      {0xD7,       false, false, false, false, true,  true},   // × between two upper-case runs
      {0xE9,       true,  false, false, false, true,  true},
      {0x01C5,     true,  false, false, false, true,  true},   // ǅ is title case, not upper case
      {0x0300,     false, false, false, false, true,  true},   // combining grave accent, Mn
      {0x0663,     false, true,  false, false, true,  true},   // Arabic-Indic digit three
      {0x1680,     false, false, false, true,  true,  false},  // Ogham space mark
      {0x2028,     false, false, false, true,  false, false},  // line separator, Zl
      {0x200B,     false, false, false, false, false, false},  // zero width space is Cf
      {0x20AC,     false, false, false, false, true,  true},   // €
      {0x2102,     true,  false, true,  false, true,  true},   // ℂ
      {0x3000,     false, false, false, true,  true,  false},  // ideographic space
      {0x65E5,     true,  false, false, false, true,  true},
      {0xD800,     false, false, false, false, false, false},  // surrogate
      {0xFEFF,     false, false, false, false, false, false},  // byte order mark is Cf
      {0xFFFD,     false, false, false, false, true,  true},
      {0x1D400,    true,  false, true,  false, true,  true},   // mathematical bold capital A
      {0x1F600,    false, false, false, false, true,  true},
      {0x1FBF0,    false, true,  false, false, true,  true},   // segmented digit zero, new in 13.0
      {0x0870,     true,  false, false, false, true,  true},   // Arabic letter, new in 14.0
      {0x2A6DF,    true,  false, false, false, true,  true},   // last CJK Ext. B ideograph, new in 14.0
      {0x2A6E0,    false, false, false, false, false, false},  // unassigned
      {0x3134A,    true,  false, false, false, true,  true},   // last CJK Ext. G ideograph, new in 13.0
      {0x31350,    true,  false, false, false, true,  true},   // first CJK Ext. H ideograph, new in 15.0
      {0x323AF,    true,  false, false, false, true,  true},   // last CJK Ext. H ideograph
      {0x323B0,    false, false, false, false, false, false},  // unassigned
      {0xE0001,    false, false, false, false, false, false},  // language tag, Cf
      {0xF0000,    false, false, false, false, false, false},  // private use
      {kMaxRune,   false, false, false, false, false, false},
      {0x110000,   false, false, false, false, false, false},  // not a code point
      {0xFFFFFFFF, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "U+" << static_cast<uint32_t>(c.r));
    EXPECT_EQ(IsLetter(c.r), c.letter);
    EXPECT_EQ(IsDigit(c.r), c.digit);
    EXPECT_EQ(IsUpper(c.r), c.upper);
    EXPECT_EQ(IsSpace(c.r), c.space);
    EXPECT_EQ(IsGraphic(c.r), c.graphic);
    EXPECT_EQ(IsPrint(c.r), c.print);
  }
}

TEST(UnicodeTest, ClassesNestAsInGo) {
  // Upper-case runes are letters, printable runes graphic, and graphic
  // runes printable unless they are spaces; a break here means a table was
  // cut or shifted.
  for (char32_t r = 0; r <= kMaxRune + 1; ++r) {
    if (IsUpper(r)) {
      ASSERT_TRUE(IsLetter(r)) << std::hex << static_cast<uint32_t>(r);
    }
    if (IsLetter(r) || IsDigit(r)) {
      ASSERT_TRUE(IsPrint(r)) << std::hex << static_cast<uint32_t>(r);
    }
    if (IsPrint(r)) {
      ASSERT_TRUE(IsGraphic(r)) << std::hex << static_cast<uint32_t>(r);
    }
    if (IsGraphic(r) && !IsPrint(r)) {
      ASSERT_TRUE(IsSpace(r)) << std::hex << static_cast<uint32_t>(r);
    }
  }
}

TEST(UnicodeTest, ToLowerMapsRunesLikeGo) {
  // Expected values as Go's unicode.ToLower gives them, at the edges of the
  // table's runs and where the mapping is not +32.
  struct Case {
    char32_t rune;
    char32_t want;
  } cases[] = {
      {U'A', U'a'},        {U'Z', U'z'},         {U'@', U'@'},         {U'[', U'['},
      {U'a', U'a'},        {0x7F, 0x7F},         {0xB5, 0xB5},
      {0xC0, 0xE0},        {0xD7, 0xD7},         {0xDE, 0xFE},         {0xDF, 0xDF},
      {0x100, 0x101},      {0x101, 0x101},       {0x12E, 0x12F},       {0x130, U'i'},
      {0x178, 0xFF},       {0x1C5, 0x1C6},       {0x391, 0x3B1},       {0x3A2, 0x3A2},
      {0x3A3, 0x3C3},      {0x3F4, 0x3B8},       {0x400, 0x450},       {0x10A0, 0x2D00},
      {0x1E9E, 0xDF},      {0x1F88, 0x1F80},     {0x212A, U'k'},       {0x2126, 0x3C9},
      {0x10400, 0x10428},  {0x1E900, 0x1E922},   {0xFFFD, 0xFFFD},     {0x10FFFF, 0x10FFFF},
      {0x110000, 0x110000},
  };
  for (const Case& c : cases) EXPECT_EQ(ToLower(c.rune), c.want) << std::hex << static_cast<uint32_t>(c.rune);
}

TEST(UnicodeTest, FormatCodePointQuotesOnlyPrintableRunes) {
  struct Case {
    char32_t rune;
    std::string_view want;
  } cases[] = {
      {'A', "U+0041 'A'"},
      {0, "U+0000"},
      {0x7F, "U+007F"},
      {0xA0, "U+00A0"},
      {0x65E5, "U+65E5 '日'"},
      {0xFEFF, "U+FEFF"},
      {0x1F600, "U+1F600 '😀'"},
      {0x110000, "U+110000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatCodePoint(c.rune), c.want);
}

}  // namespace
}  // namespace unicode
