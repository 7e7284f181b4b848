// StringAsGodotString against the fake engine. The fake's string slots are
// replaced by functions that keep what the engine would have received: the
// wide units up to the first zero and the size argument.
#include "runtime/util/godot_string.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/engine/testing/fake_engine.h"

namespace quillon::runtime::util {
namespace {

using quillon::runtime::testing::FakeEngine;

struct WideCall {
  std::wstring units;  // up to the first zero unit, as the engine reads them
  int size = -1;
};
WideCall last_wide;
int empty_strings = 0;

class StringAsGodotStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    last_wide = {};
    empty_strings = 0;
    engine_.core().godot_string_new_with_wide_string = [](godot_string*, const wchar_t* units, int size) {
      last_wide.units = units;
      last_wide.size = size;
    };
    engine_.core().godot_string_new = [](godot_string*) { empty_strings++; };
  }
  FakeEngine engine_;
};

TEST_F(StringAsGodotStringTest, PassesWideUnitsAndTheUtf8ByteLength) {
  struct Case {
    std::string text;
    std::wstring units;
    int size;
  };
  const Case cases[] = {
      {"abc", L"abc", 3},
      // Two-byte and four-byte characters: the size stays the byte count.
      {"h\xc3\xa9llo", L"h\u00e9llo", 6},
      {"\xf0\x9f\x98\x80!", L"\U0001F600!", 5},
      // A zero byte inside: the engine stops at the zero unit.
      {std::string("ab\0cd", 5), L"ab", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StringAsGodotString(&engine_.core(), c.text);
    EXPECT_EQ(last_wide.units, c.units);
    EXPECT_EQ(last_wide.size, c.size);
  }
  EXPECT_EQ(empty_strings, 0);
}

TEST_F(StringAsGodotStringTest, EmptyTextIsAnEmptyEngineStringWithoutConversion) {
  ::testing::internal::CaptureStdout();
  StringAsGodotString(&engine_.core(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(empty_strings, 1);
  EXPECT_EQ(last_wide.size, -1) << "no wide string was made";
}

TEST_F(StringAsGodotStringTest, InvalidUtf8WritesTheDecodingLineAndGivesAnEmptyString) {
  ::testing::internal::CaptureStdout();
  StringAsGodotString(&engine_.core(), "bad \xff byte");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Error decoding string 'bad \xff byte':  Invalid or incomplete multibyte or wide character\n");
  EXPECT_EQ(empty_strings, 1);
  EXPECT_EQ(last_wide.size, -1);
}

}  // namespace
}  // namespace quillon::runtime::util
