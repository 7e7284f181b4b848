#include "gdnative/registry/godot_name.h"

#include <gtest/gtest.h>

namespace gdnative::registry {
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

}  // namespace
}  // namespace gdnative::registry
