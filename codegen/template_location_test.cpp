/*
 * Checks both ways of finding the template, from a source path and from an installed executable,
 * including the error they share for paths that are not absolute. Apart from the path recorded by
 * the build, the inputs are made up and only the resulting text is compared.
 */
#include "codegen/template_location.h"

#include <gtest/gtest.h>

namespace quillon::codegen {
namespace {

TEST(TemplateLocationTest, SitsUnderTheSourceRoot) {
  base::Result<std::string> path = TemplateLocation("/src/quillon/codegen/template_location.cpp");
  ASSERT_TRUE(path.ok());
  EXPECT_EQ(*path, "/src/quillon/cmd/generate/templates/gdnative_wrapper.go.tmpl");
}

// Only the end of the path is compared, because the source root differs between machines. The test
// fails if the build passes relative source paths.
TEST(TemplateLocationTest, TheBuildRecordsAnAbsolutePathToTheTemplate) {
  base::Result<std::string> path = TemplateLocation(RecordedSourceFile());
  ASSERT_TRUE(path.ok()) << RecordedSourceFile();
  EXPECT_TRUE(path->ends_with("/cmd/generate/templates/gdnative_wrapper.go.tmpl")) << *path;
}

// The empty string counts as not absolute, like the two relative paths.
TEST(TemplateLocationTest, NeedsAnAbsoluteSourcePath) {
  for (const char* recorded : {"", "template_location.cpp", "codegen/template_location.cpp"}) {
    base::Result<std::string> path = TemplateLocation(recorded);
    ASSERT_FALSE(path.ok()) << recorded;
    EXPECT_EQ(path.error().message(), "could not get current file execution path");
  }
}

TEST(TemplateLocationTest, InstalledSitsBesideTheToolsDirectory) {
  struct Case {
    const char* executable;
    const char* relative;
    const char* want;
  };
  // The second row shows that a doubled slash and "." are cleaned away. In the third, dropping
  // "quillc" leaves /p/bin, and the two further ".." climb to the root, giving /data/t.tmpl.
  for (const Case& c : {
           Case{"/usr/bin/quillc", "../share/quillon/gdnative_wrapper.go.tmpl",
                "/usr/share/quillon/gdnative_wrapper.go.tmpl"},
           Case{"/opt/q//bin/./quillc", "../share/quillon/gdnative_wrapper.go.tmpl",
                "/opt/q/share/quillon/gdnative_wrapper.go.tmpl"},
           Case{"/p/bin/quillc", "../../data/t.tmpl", "/data/t.tmpl"},
       }) {
    base::Result<std::string> path = InstalledTemplateLocation(c.executable, c.relative);
    ASSERT_TRUE(path.ok()) << c.executable;
    EXPECT_EQ(*path, c.want) << c.executable;
  }
  base::Result<std::string> relative = InstalledTemplateLocation("bin/quillc", "../share/t.tmpl");
  ASSERT_FALSE(relative.ok());
  EXPECT_EQ(relative.error().message(), "could not get current file execution path");
}

}  // namespace
}  // namespace quillon::codegen
