/*
 * Checks the flag parsing with tables of inputs and wanted results, and the splitting with one
 * mixed command line. An empty optional is a wanted result too: no duration in the first table, no
 * time limit in the second.
 */
#include "cmd/quillc/test_flags.h"

#include <gtest/gtest.h>

namespace quillc {
namespace {

using std::chrono::milliseconds;

TEST(ParseGoDurationTest, ReadsGoSpellings) {
  struct Case {
    const char* text;
    std::optional<milliseconds> want;
  };
  // "10" lacks a unit and "s" a number, so each fails at a different half of a pair.
  for (const Case& c : std::vector<Case>{
           {"0", milliseconds(0)},
           {"2s", milliseconds(2000)},
           {"1m30s", milliseconds(90000)},
           {"1.5h", milliseconds(5400000)},
           {"250ms", milliseconds(250)},
           {"500us", milliseconds(1)},  // rounded up: still a timeout
           {"", std::nullopt},
           {"10", std::nullopt},
           {"s", std::nullopt},
           {"3x", std::nullopt},
       }) {
    EXPECT_EQ(ParseGoDuration(c.text), c.want) << c.text;
  }
}

TEST(TestTimeoutTest, FindsTheLastTimeoutFlag) {
  struct Case {
    std::vector<std::string> args;
    std::optional<milliseconds> want;
  };
  // Converted to milliseconds, 600000, to compare with the results.
  const milliseconds fallback = kDefaultTestTimeout;
  for (const Case& c : std::vector<Case>{
           {{}, fallback},
           {{"-run", "X", "-v"}, fallback},
           {{"-timeout", "2s"}, milliseconds(2000)},
           {{"-timeout=3s", "--timeout", "4s"}, milliseconds(4000)},
           {{"-test.timeout=5s"}, milliseconds(5000)},
           {{"-timeout", "0"}, std::nullopt},
           {{"-timeout", "soon"}, fallback},
           {{"-args", "-timeout", "2s"}, fallback},
       }) {
    EXPECT_EQ(TestTimeout(c.args), c.want) << (c.args.empty() ? "" : c.args[0]);
  }
}

// The same -tags stands before and after -args, to show that only the first is a build flag.
TEST(SplitBuildFlagsTest, PartsBuildFlagsFromTheTests) {
  const SplitTestFlags split = SplitBuildFlags(
      {"-tags", "a,b", "-run", "X", "-race", "--gcflags=-N", "-v", "-trimpath", "-args", "-tags", "c"});
  EXPECT_EQ(split.build, (std::vector<std::string>{"-tags", "a,b", "--gcflags=-N", "-trimpath"}));
  EXPECT_EQ(split.tests, (std::vector<std::string>{"-run", "X", "-v", "-args", "-tags", "c"}));
  EXPECT_TRUE(split.race);
  // Here "race" is the value of -tags and is consumed with it, so it does not count as the flag.
  EXPECT_FALSE(SplitBuildFlags({"-tags", "race", "-race=false"}).race);
}

}  // namespace
}  // namespace quillc
