/*
 * Checks path conversion against made-up directories, so results do not depend on who runs the
 * tests or where.
 */
#include "cmdline/path.h"

#include <gtest/gtest.h>

namespace cmdline {
namespace {

TEST(ResolvePathTest, ConvertsEachForm) {
  const PathEnvironment env{"/home/dev", "/work/game"};
  struct Case {
    const char* value;
    const char* want;
  } cases[] = {
      {"/abs/./kept//as/is", "/abs/./kept//as/is"},  // absolute: unchanged
      {".", "/work/game"},
      {"pkg", "/work/game/pkg"},
      {"../other/./pkg/", "/work/other/pkg"},
      {"~/go/src/game", "/home/dev/go/src/game"},
      {"~/", "/home/dev"},
      {"~user/x", "/work/game/~user/x"},  // only "~/" means home
  };
  // "../other/./pkg/" steps from game up to /work, and cleaning drops the "." and the final slash.
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.value, env), c.want) << c.value;
}

TEST(ResolvePathTest, UnknownDirectoriesKeepTheValue) {
  // With neither directory known, both forms come back as typed.
  const PathEnvironment unknown{std::nullopt, std::nullopt};
  EXPECT_EQ(ResolvePath("~/x", unknown), "~/x");
  EXPECT_EQ(ResolvePath("rel/x", unknown), "rel/x");
}

}  // namespace
}  // namespace cmdline
