/*
 * Checks the version text against fixed data, then the values stamped into this build.
 */
#include "cmd/quillc/version_cmd.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quillc {
namespace {

TEST(VersionTest, FormatsThreeLines) {
  const BuildInfo info{"v0.1.1", "7654406", "2021-12-17T21:58:33+0100", "dev@example.org"};
  EXPECT_EQ(FormatVersion("quillc", info),
            "quillc v0.1.1-7654406\n\tbuilt on: 2021-12-17T21:58:33+0100\n\tbuilt by: dev@example.org\n");
}

TEST(VersionTest, StampedBuildCarriesTheProjectVersion) {
  const BuildInfo& info = GetBuildInfo();
  // The version is pinned here, so raising the project version means changing this line too.
  EXPECT_STREQ(info.version, "v0.1.1");
  EXPECT_NE(std::string(info.commit), "");
  EXPECT_NE(std::string(info.builder), "");
  // 2021-12-17T21:58:33+0100
  ASSERT_EQ(std::string(info.date).size(), 24u) << info.date;
  // The date 2021-12-17 fills indexes 0 to 9, which puts the separator at 10.
  EXPECT_EQ(info.date[10], 'T');
}

}  // namespace
}  // namespace quillc
