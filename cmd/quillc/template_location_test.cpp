/*
 * Checks the joined template paths, the shared failure for paths that are not absolute, and the
 * location linked into this build. Results are compared as text, so the paths in the fixed cases
 * need not exist.
 */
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
  // A relative path fails even when it names the right file, because the root above it would be
  // unknown.
  for (const char* recorded : {"", "generate_cmd.cpp", "cmd/quillc/generate_cmd.cpp"}) {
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
  // The second case has a doubled slash and a "." in the tool's path, which cleaning removes; the
  // third climbs twice from /p/bin and so reaches the root before data/t.tmpl.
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
  // Only the executable has to be absolute; the second argument is relative in the successful
  // cases too.
  base::Result<std::string> relative = InstalledTemplateLocation("bin/quillc", "../share/t.tmpl");
  ASSERT_FALSE(relative.ok());
  EXPECT_EQ(relative.error().message(), "could not get current file execution path");
}

// The build tree's tool reads the template of this very source tree.
TEST(TemplateLocationTest, TheBuildTreesToolReadsTheSourceTreesTemplate) {
  base::Result<std::string> path = BuiltTemplateLocation();
  ASSERT_TRUE(path.ok());
  // Holds only when the test links the source-tree definition of BuiltTemplateLocation, since the
  // installed one starts from the running executable.
  EXPECT_EQ(*path, std::string(QUILLON_SOURCE_DIR) + "/cmd/generate/templates/gdnative_wrapper.go.tmpl");
}

}  // namespace
}  // namespace quillc
