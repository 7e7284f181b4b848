#include "model/godot_name.h"

#include <gtest/gtest.h>

namespace quillon::model {
namespace {

TEST(GodotNameTest, VirtualsLoseTheirVAndAreLowerCased) {
  struct Case {
    const char* go_name;
    const char* want;
  } cases[] = {
      {"VReady", "_ready"},
      {"VInput", "_input"},
      {"VX", "_x"},
      {"VPhysicsProcess", "_physicsprocess"},  // one word, no underscore inserted
      {"VIsDone_Now", "_isdone_now"},
      // Second byte tested as Latin-1: the UTF-8 lead byte 0xC3 of Ä and of
      // é, and 0xCE of Σ, all count as upper case.
      {"VÄrger", "_ärger"},
      {"VéLo", "_élo"},
      {"VΣΑΣ", "_σασ"},
      {"V\xC0", "_\xC0"},  // a lone lead byte passes through the lower-casing
      {"Vanish", "Vanish"},
      {"Vector", "Vector"},
      {"Update", "Update"},
      {"vReady", "vReady"},
      {"V_ready", "V_ready"},
      {"V1", "V1"},
      {"V\xD7x", "V\xD7x"},  // 0xD7 is the Latin-1 multiplication sign
      {"V", "V"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GodotNameFor(c.go_name), c.want) << c.go_name;
}

TEST(GodotNameTest, ToLowerUnicodeLowersTextAndKeepsInvalidBytes) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"", ""},
      {"PhysicsProcess", "physicsprocess"},
      {"ÄÖÜStraßeΣΑΣ", "äöüstraßeσασ"},  // no final-sigma rule
      {"\u212A\u0130X", "kix"},  // both shrink to one byte
      {"\uFFFD", "\uFFFD"},      // an encoded U+FFFD is a well-formed sequence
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
}  // namespace quillon::model
