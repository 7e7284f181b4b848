// `quillc list` on the fixtures under fixtures/<case>/:
//   input/   the Go package directory listed (or `path`: a directory of the
//            source tree, relative to its root, listed instead)
//   args     optional: extra arguments, one per line (--verbose)
//   stdout   the exact standard output
//   stderr   the exact standard error
//   status   the exit status
// In the expected texts ${DIR} stands for the absolute path of the listed
// directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(QUILLON_SOURCE_DIR) / "tests" / "list" / "fixtures";

std::vector<std::string> FixtureNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kFixtures)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadOr(const fs::path& path, const std::string& fallback) {
  return testsupport::ReadFile(path.string()).value_or(fallback);
}

std::string Substitute(std::string text, const std::string& dir) {
  const std::string placeholder = "${DIR}";
  for (size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += dir.size()) {
    text.replace(at, placeholder.size(), dir);
  }
  return text;
}

// The absolute path of the directory a fixture lists.
std::string ListedDir(const fs::path& fixture) {
  if (auto path = testsupport::ReadFile((fixture / "path").string())) {
    return (fs::path(QUILLON_SOURCE_DIR) / path->substr(0, path->find('\n'))).lexically_normal().string();
  }
  return (fixture / "input").string();
}

class ListFixtureTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ListFixtureTest, PrintsExactlyTheExpectedOutput) {
  const fs::path fixture = kFixtures / GetParam();
  const std::string dir = ListedDir(fixture);
  ASSERT_TRUE(fs::is_directory(dir)) << dir;

  std::vector<std::string> argv = {QUILLC_PATH, "list", "--path", dir};
  std::istringstream args(ReadOr(fixture / "args", ""));
  for (std::string arg; std::getline(args, arg);) {
    if (!arg.empty()) argv.push_back(arg);
  }
  testsupport::ProcessResult r = testsupport::RunProcess(argv);

  EXPECT_EQ(r.out, Substitute(ReadOr(fixture / "stdout", ""), dir));
  EXPECT_EQ(r.err, Substitute(ReadOr(fixture / "stderr", ""), dir));
  EXPECT_EQ(r.exit_status, std::stoi(ReadOr(fixture / "status", "0")));
}

TEST_P(ListFixtureTest, TwoRunsPrintTheSameBytes) {
  const std::vector<std::string> argv = {QUILLC_PATH, "list", "--path", ListedDir(kFixtures / GetParam()), "--verbose"};
  testsupport::ProcessResult first = testsupport::RunProcess(argv);
  testsupport::ProcessResult second = testsupport::RunProcess(argv);
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.err, second.err);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ListFixtureTest, ::testing::ValuesIn(FixtureNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
