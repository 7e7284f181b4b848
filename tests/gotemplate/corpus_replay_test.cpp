// Runs every case of the differential corpus through the engine alone, so
// that the sanitizer builds (which build no end-to-end tests) see them too.
// The comparison with Go is diff_test.cpp's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/gotemplate/cases.h"

namespace gotemplate_diff {
namespace {

TEST(CorpusReplayTest, EveryCaseRuns) {
  size_t cases = 0;
  for (const auto& entry : std::filesystem::directory_iterator(GOTEMPLATE_CORPUS)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const Case& c : ParseCases(content)) {
      const Outcome outcome = RunCase(c);
      EXPECT_FALSE(outcome.error && outcome.error->rfind("BAD TEST DATA", 0) == 0) << c.name;
      ++cases;
    }
  }
  EXPECT_GE(cases, 300u);
}

}  // namespace
}  // namespace gotemplate_diff
