#include "base/deep_recursion.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/fresh_stack.h"

namespace base {
namespace {

// A recursion of `n` levels through Nested, each with a frame that the
// compiler cannot fold away; throws at the bottom when asked to.
int Descend(int& depth, int n, bool throw_at_bottom) {
  volatile char frame[256] = {};
  frame[n % sizeof frame] = 1;
  if (n == 0) {
    if (throw_at_bottom) throw std::runtime_error("bottom at depth " + std::to_string(depth));
    return 0;
  }
  return frame[n % sizeof frame] + Nested(depth, [&] { return Descend(depth, n - 1, throw_at_bottom); });
}

TEST(DeepRecursionTest, NestingFarDeeperThanTheCallersStackGoesOnFreshStacks) {
  // 200,000 levels of some 300 bytes each want about 60 MiB; the caller
  // has 256 KiB, and each fresh stack takes a part of the way.
  int result = -1;
  int depth = 0;
  ASSERT_TRUE(RunOnFreshStack([&] { result = Descend(depth, 200'000, false); }, size_t{256} << 10));
  EXPECT_EQ(result, 200'000);
  EXPECT_EQ(depth, 0);

  std::string error;
  ASSERT_TRUE(RunOnFreshStack(
      [&] {
        try {
          Descend(depth, 200'000, true);
        } catch (const std::runtime_error& e) {
          error = e.what();
        }
      },
      size_t{256} << 10));
  EXPECT_EQ(error, "bottom at depth 200000");
  EXPECT_EQ(depth, 0);  // every level left, the exception crossing from stack to stack
}

}  // namespace
}  // namespace base
