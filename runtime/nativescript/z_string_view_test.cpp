/*
 * Checks that ZStringView reads its bytes in place, treats null as empty text, and compares by
 * content and length.
 */
#include "runtime/nativescript/z_string_view.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace quillon::runtime::nativescript {
namespace {

TEST(ZStringViewTest, SeesTheBytesUpToTheFirstZeroInPlace) {
  // The bytes after the first zero must stay out of sight: size() is 3, not 5. The \xff is not
  // valid UTF-8, which shows that bytes pass through undecoded.
  const char bytes[] = {'a', 'b', '\xff', '\0', 'c', '\0'};
  ZStringView text(bytes);
  EXPECT_EQ(text.data(), bytes);
  EXPECT_EQ(text.c_str(), bytes);
  EXPECT_EQ(text.size(), 3u);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(std::string_view(text), std::string_view("ab\xff"));
  EXPECT_EQ(std::string(text), "ab\xff");
  std::ostringstream out;
  out << text;
  EXPECT_EQ(out.str(), "ab\xff");
}

TEST(ZStringViewTest, NullAndDefaultAreTheEmptyTextStillZeroTerminated) {
  for (ZStringView empty : {ZStringView(), ZStringView(nullptr), ZStringView("")}) {
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.size(), 0u);
    ASSERT_NE(empty.data(), nullptr);
    EXPECT_EQ(empty.data()[0], '\0');
    EXPECT_EQ(empty, "");
  }
}

TEST(ZStringViewTest, ComparesExactBytes) {
  // Text with a zero inside can only come from the string_view side: "Player\0" with length 7
  // differs from the 6 bytes that the view counts.
  struct Case {
    const char* text;
    std::string_view other;
    bool equal;
  } cases[] = {
      {"Player", "Player", true},
      {"Player", "Player ", false},
      {"Player ", "Player", false},
      {"Player", std::string_view("Player\0", 7), false},
      {"", "", true},
      {"a", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ZStringView(c.text) == c.other, c.equal);
    // The reversed order and != have no operator of their own; C++20 derives both from the one
    // operator==.
    EXPECT_EQ(c.other == ZStringView(c.text), c.equal);
    EXPECT_EQ(ZStringView(c.text) != c.other, !c.equal);
  }
  EXPECT_EQ(ZStringView("x"), std::string("x"));
  EXPECT_EQ(ZStringView("x"), ZStringView("x"));
}

}  // namespace
}  // namespace quillon::runtime::nativescript
