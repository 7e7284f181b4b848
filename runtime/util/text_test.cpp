/*
 * Checks reading C texts by copy and in place, with a byte that is not valid UTF-8 and with a null
 * pointer.
 */
#include "runtime/util/text.h"

#include <gtest/gtest.h>

namespace gdnative::util {
namespace {

TEST(TextTest, CopiesTheBytesUpToTheFirstZero) {
  // The 'c' behind the first zero must not reach either result.
  const char bytes[] = {'a', 'b', '\xff', '\0', 'c', '\0'};
  EXPECT_EQ(unsafeToGoString(bytes), std::string("ab\xff"));
  EXPECT_EQ(unsafeView(bytes), std::string_view("ab\xff"));
  EXPECT_EQ(unsafeView(bytes).data(), bytes) << "the view points at the bytes in place";
}

TEST(TextTest, NullIsTheEmptyTextAndStillZeroTerminated) {
  EXPECT_EQ(unsafeToGoString(nullptr), "");
  std::string_view view = unsafeView(nullptr);
  EXPECT_TRUE(view.empty());
  ASSERT_NE(view.data(), nullptr);
  EXPECT_EQ(view.data()[0], '\0');
}

}  // namespace
}  // namespace gdnative::util
