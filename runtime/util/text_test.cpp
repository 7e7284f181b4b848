/*
 * Checks that the copying and the viewing conversion agree on where a text ends and on null input.
 */
#include "runtime/util/text.h"

#include <gtest/gtest.h>

namespace quillon::runtime::util {
namespace {

TEST(TextTest, CopiesTheBytesUpToTheFirstZero) {
  // The 'c' after the inner zero shows that reading stops there; \xff must pass through although
  // it is not valid UTF-8.
  const char bytes[] = {'a', 'b', '\xff', '\0', 'c', '\0'};
  EXPECT_EQ(UnsafeToString(bytes), std::string("ab\xff"));
  EXPECT_EQ(UnsafeView(bytes), std::string_view("ab\xff"));
  EXPECT_EQ(UnsafeView(bytes).data(), bytes) << "the view points at the bytes in place";
}

TEST(TextTest, NullIsTheEmptyTextAndStillZeroTerminated) {
  EXPECT_EQ(UnsafeToString(nullptr), "");
  std::string_view view = UnsafeView(nullptr);
  EXPECT_TRUE(view.empty());
  ASSERT_NE(view.data(), nullptr);
  EXPECT_EQ(view.data()[0], '\0');
}

}  // namespace
}  // namespace quillon::runtime::util
