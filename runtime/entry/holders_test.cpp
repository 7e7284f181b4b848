#include "runtime/entry/holders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quillon::runtime {
namespace {

TEST(HoldersDeathTest, StartEmptyAndCheckInitIsFatalUntilInit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, as the engine loads the library
  EXPECT_DEATH(
      {
        // The start-up state, checked in the fresh process itself.
        if (gdnative_holder.api != nullptr || gdnative_holder.IsInitialized() || nativescript_holder.api != nullptr ||
            nativescript_holder.handle != nullptr) {
          std::exit(3);
        }
        CheckInit();
      },
      "GDNative has not initialized! You cannot call this in init\\(\\)!");
}

TEST(HoldersTest, CheckInitDoesNothingOnceInitialized) {
  const bool was = gdnative_holder.initialized;
  gdnative_holder.initialized = true;
  CheckInit();
  EXPECT_TRUE(gdnative_holder.IsInitialized());
  gdnative_holder.initialized = was;
}

}  // namespace
}  // namespace quillon::runtime
