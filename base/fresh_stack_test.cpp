#include "base/fresh_stack.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace base {
namespace {

int Depth(int n) { return n == 0 ? 0 : 1 + Depth(n - 1); }

TEST(FreshStackTest, RunsDeepRecursionAndCarriesExceptionsBack) {
  int result = 0;
  // Far deeper than a default 8 MiB thread stack would allow unoptimised.
  ASSERT_TRUE(RunOnFreshStack([&] { result = Depth(2'000'000); }, size_t{1} << 30));
  EXPECT_EQ(result, 2'000'000);
  EXPECT_THROW(RunOnFreshStack([] { throw std::runtime_error("deep"); }, size_t{1} << 20), std::runtime_error);
}

}  // namespace
}  // namespace base
