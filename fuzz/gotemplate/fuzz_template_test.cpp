// Replays the fuzz seeds and every input that once made the fuzzer fail.
// Registered by gotemplate/CMakeLists.txt so that it runs in every build,
// the sanitizer builds included.
#include "fuzz/gotemplate/fuzz_template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(FuzzRegressionTest, SeedsAndFormerCrashersRun) {
  int inputs = 0;
  for (const char* dir : {"seeds", "regressions"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GOTEMPLATE_FUZZ_DIR) + "/" + dir)) {
      if (!entry.is_regular_file() || entry.path().filename() == "README") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      SCOPED_TRACE(entry.path().string());
      FuzzTemplate(reinterpret_cast<const uint8_t*>(input.data()), input.size());
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
