#include "gdnative/registry/unicode_lower.h"

#include <gtest/gtest.h>

namespace gdnative::registry {
namespace {

TEST(UnicodeLowerTest, MapsRunesLikeGo) {
  // Expected values as Go's unicode.ToLower gives them, chosen at the edges
  // of the table's runs and where the mapping is not +32.
  struct Case {
    char32_t rune;
    char32_t want;
  } cases[] = {
      {U'A', U'a'},        {U'Z', U'z'},        {U'@', U'@'},        {U'[', U'['},
      {0xC0, 0xE0},        {0xD7, 0xD7},        {0xDE, 0xFE},        {0xDF, 0xDF},
      {0x100, 0x101},      {0x101, 0x101},      {0x130, U'i'},       {0x178, 0xFF},
      {0x1C5, 0x1C6},      {0x391, 0x3B1},      {0x3A3, 0x3C3},      {0x3F4, 0x3B8},
      {0x400, 0x450},      {0x10A0, 0x2D00},    {0x1E9E, 0xDF},      {0x1F88, 0x1F80},
      {0x212A, U'k'},      {0x2126, 0x3C9},     {0x10400, 0x10428},  {0x1E900, 0x1E922},
      {0xFFFD, 0xFFFD},    {0x10FFFF, 0x10FFFF}, {0x110000, 0x110000},
  };
  for (const Case& c : cases) EXPECT_EQ(ToLowerRune(c.rune), c.want) << std::hex << uint32_t(c.rune);
}

TEST(UnicodeLowerTest, LowersTextAndKeepsInvalidBytes) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"", ""},
      {"PhysicsProcess", "physicsprocess"},
      {"ÄÖÜStraßeΣΑΣ", "äöüstraßeσασ"},  // no final-sigma rule
      {"\u212A\u0130X", "kix"},  // both shrink to one byte
      {"A\xFF" "B", "a\xFF" "b"},
      {"\x80Q", "\x80q"},
      {"\xC0\x80Q", "\xC0\x80q"},           // overlong NUL
      {"\xED\xA0\x80Q", "\xED\xA0\x80q"},   // surrogate
      {"\xF4\x90\x80\x80Q", "\xF4\x90\x80\x80q"},  // beyond U+10FFFF
      {"Q\xE2\x82", "q\xE2\x82"},           // truncated at the end
      {"\xC3" "A", "\xC3" "a"},             // lead byte without continuation
  };
  for (const Case& c : cases) EXPECT_EQ(ToLowerUnicode(c.text), c.want) << c.text;
}

}  // namespace
}  // namespace gdnative::registry
