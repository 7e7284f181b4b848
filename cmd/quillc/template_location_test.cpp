#include "cmd/quillc/template_location.h"

#include <gtest/gtest.h>

namespace quillc {
namespace {

TEST(TemplateLocationTest, SitsUnderTheSourceRoot) {
  base::Result<std::string> path = TemplateLocation("/src/quillon/cmd/quillc/generate_cmd.cpp");
  ASSERT_TRUE(path.ok());
  EXPECT_EQ(*path, "/src/quillon/cmd/generate/templates/gdnative_wrapper.go.tmpl");
}

TEST(TemplateLocationTest, NeedsAnAbsoluteSourcePath) {
  for (const char* recorded : {"", "generate_cmd.cpp", "cmd/quillc/generate_cmd.cpp"}) {
    base::Result<std::string> path = TemplateLocation(recorded);
    ASSERT_FALSE(path.ok()) << recorded;
    EXPECT_EQ(path.error().message(), "could not get current file execution path");
  }
}

}  // namespace
}  // namespace quillc
