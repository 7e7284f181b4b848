/*
 * Tests the reading of target lists and the minimum check on Go versions.
 */
#include "cmd/quillc/build_target.h"

#include <gtest/gtest.h>

#include "cmd/quillc/go_toolchain.h"

namespace quillc {
namespace {

// Gives the target names joined by spaces, or the error message, so that one string comparison
// covers both outcomes.
std::string Names(std::string_view text) {
  base::Result<std::vector<BuildTarget>> targets = ParseTargets(text);
  if (!targets.ok()) return targets.error().message();
  std::string names;
  for (const BuildTarget& target : *targets) names += (names.empty() ? "" : " ") + target.Name();
  return names;
}

TEST(BuildTargetTest, TargetsAreReadInOrderOnceEach) {
  EXPECT_EQ(Names("linux/amd64"), "linux/amd64");
  EXPECT_EQ(Names("windows/amd64, linux/amd64,windows/amd64"), "windows/amd64 linux/amd64");
  EXPECT_EQ(Names("linux/arm64"),
            "unknown target \"linux/arm64\": the targets are linux/amd64 and windows/amd64, separated by commas");
  EXPECT_EQ(Names(""), "unknown target \"\": the targets are linux/amd64 and windows/amd64, separated by commas");
  EXPECT_EQ(ParseTargets("windows/amd64")->front().c_compiler_package, "gcc-mingw-w64-x86-64");
}

TEST(GoToolchainTest, TheReleaseMustBeAtLeastTheMinimum) {
  // In go1.100 the minor number must be compared as a number: 100 is above 23, though as text
  // "100" sorts before "23". The release candidate go1.24rc1 counts as 24.
  for (const char* version : {"go1.23", "go1.23.5", "go1.24rc1", "go1.100"}) {
    EXPECT_TRUE(GoVersionAtLeast(version, 23)) << version;
  }
  // go1.2 guards against matching by prefix, since 2 is below 23. The rest lack a readable minor
  // number.
  for (const char* version : {"go1.19.8", "go1.2", "devel +abc", "", "go1.", "go2"}) {
    EXPECT_FALSE(GoVersionAtLeast(version, 23)) << version;
  }
}

}  // namespace
}  // namespace quillc
