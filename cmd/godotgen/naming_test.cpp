/*
 * Checks the two case conversions side by side on a table of engine names, then the suffixing of
 * taken names and the lookups of reserved Go words.
 */
#include "cmd/godotgen/naming.h"

#include <gtest/gtest.h>

namespace godotgen {
namespace {

TEST(NamingTest, CamelCase) {
  const struct {
    const char* engine;
    const char* camel;
    const char* lower;
  } cases[] = {
      {"set_position", "SetPosition", "setPosition"},
      {"get_aabb", "GetAabb", "getAabb"},
      {"_OS", "Os", "os"},
      {"FFT_Size", "FFTSize", "fftSize"},
      {"Tracking_status", "TrackingStatus", "trackingStatus"},
      {"NOTIFICATION_READY", "NotificationReady", "notificationReady"},
      {"KEY_0", "Key0", "key0"},
      {"set_3d_mode", "Set3dMode", "set3dMode"},
      {"__data__", "Data", "data"},
      {"ARVRServer", "ARVRServer", "arvrserver"},
  };
  // The engine name is printed on failure to identify the row.
  for (const auto& c : cases) {
    EXPECT_EQ(CamelCase(c.engine), c.camel) << c.engine;
    EXPECT_EQ(LowerCamelCase(c.engine), c.lower) << c.engine;
  }
}

TEST(NamingTest, ATakenNameGetsUnderscoresUntilFree) {
  // With "Object" reserved, the first Take already needs one underscore and the second needs two,
  // since "Object_" is then taken as well.
  NameScope scope{"Object"};
  EXPECT_EQ(scope.Take("Object"), "Object_");
  EXPECT_EQ(scope.Take("Object"), "Object__");
  EXPECT_EQ(scope.Take("Node"), "Node");
  EXPECT_TRUE(scope.Has("Node"));
  EXPECT_TRUE(IsGoKeyword("range"));
  EXPECT_TRUE(IsGoPredeclared("string"));
  EXPECT_FALSE(IsGoKeyword("String"));
}

}  // namespace
}  // namespace godotgen
