// The differential test: every case of the corpus runs with Go's
// text/template (the go/ runner) and with this engine, and output and
// error text must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/gotemplate/cases.h"
#include "tests/support/process.h"

namespace gotemplate_diff {
namespace {

// Sorted because a directory is listed in no particular order, and the test parameters should not
// change from run to run.
std::vector<std::string> CorpusFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(GOTEMPLATE_CORPUS)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class CorpusTest : public testing::TestWithParam<std::string> {};

TEST_P(CorpusTest, MatchesGo) {
  const std::string path = std::string(GOTEMPLATE_CORPUS) + "/" + GetParam();
  const testsupport::ProcessResult go = testsupport::RunProcess({GOTEMPLATE_GODIFF, path});
  ASSERT_EQ(go.exit_status, 0) << go.err;
  const std::map<std::string, Outcome> expected = ParseReport(go.out);
  const std::vector<Case> cases = ParseCases(testsupport::ReadFile(path).value_or(""));
  ASSERT_FALSE(cases.empty());
  // The report is a map, so two cases of one name leave a single entry and the sizes differ.
  ASSERT_EQ(expected.size(), cases.size()) << "case names must be unique";
  for (const Case& c : cases) {
    SCOPED_TRACE(GetParam() + ": " + c.name);
    const Outcome& want = expected.at(c.name);
    // rfind from position 0 is a prefix test. Such an error comes from the test's own data, so
    // there is nothing to compare.
    ASSERT_FALSE(want.error && want.error->rfind("BAD TEST DATA", 0) == 0) << *want.error;
    const Outcome got = RunCase(c);
    EXPECT_EQ(got.output, want.output) << c.text;
    // The placeholder makes a missing error comparable with a present one, and both show up
    // readably in a failure. Output is compared even when an error is expected.
    EXPECT_EQ(got.error.value_or("<no error>"), want.error.value_or("<no error>")) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusTest, testing::ValuesIn(CorpusFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // Drops the four characters of ".txt". GoogleTest wants names of
                           // letters, digits and underscores, so "a-b.txt" becomes "a_b".
                           std::string name = info.param.substr(0, info.param.size() - 4);
                           for (char& c : name) {
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace gotemplate_diff
