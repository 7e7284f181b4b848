#include "runtime/entry/holders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace gdnative {
namespace {

TEST(HoldersDeathTest, StartEmptyAndCheckInitIsFatalUntilInit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, as the engine loads the library
  EXPECT_DEATH(
      {
        // The start-up state, checked in the fresh process itself.
        if (gdNative.api != nullptr || gdNative.IsInitialized() || nativeScript.api != nullptr ||
            nativeScript.handle != nullptr) {
          std::exit(3);
        }
        checkInit();
      },
      "GDNative has not initialized! You cannot call this in init\\(\\)!");
}

TEST(HoldersTest, CheckInitDoesNothingOnceInitialized) {
  const bool was = gdNative.initialized;
  gdNative.initialized = true;
  checkInit();
  EXPECT_TRUE(gdNative.IsInitialized());
  gdNative.initialized = was;
}

}  // namespace
}  // namespace gdnative
