/*
 * Checks the derived path on a made-up source root, then on the path this build recorded, and last
 * the failure for paths that are not absolute.
 */
#include "codegen/template_location.h"

#include <gtest/gtest.h>

namespace gdnative::codegen {
namespace {

TEST(TemplateLocationTest, SitsUnderTheSourceRoot) {
  base::Result<std::string> path = TemplateLocation("/src/quillon/codegen/template_location.cpp");
  ASSERT_TRUE(path.ok());
  EXPECT_EQ(*path, "/src/quillon/cmd/generate/templates/gdnative_wrapper.go.tmpl");
}

TEST(TemplateLocationTest, TheBuildRecordsAnAbsolutePathToTheTemplate) {
  // Depends on how the tests are compiled: with a relative source path on the compiler's command
  // line, __FILE__ would be relative too and this test would fail.
  base::Result<std::string> path = TemplateLocation(RecordedSourceFile());
  ASSERT_TRUE(path.ok()) << RecordedSourceFile();
  EXPECT_TRUE(path->ends_with("/cmd/generate/templates/gdnative_wrapper.go.tmpl")) << *path;
}

TEST(TemplateLocationTest, NeedsAnAbsoluteSourcePath) {
  for (const char* recorded : {"", "template_location.cpp", "codegen/template_location.cpp"}) {
    base::Result<std::string> path = TemplateLocation(recorded);
    ASSERT_FALSE(path.ok()) << recorded;
    EXPECT_EQ(path.error().message(), "could not get current file execution path");
  }
}

}  // namespace
}  // namespace gdnative::codegen
