#include "cmd/quillc/built_template.h"

#include <gtest/gtest.h>

namespace quillc {
namespace {

// The build tree's tool (which this test is linked like) reads the template
// of this very source tree.
TEST(BuiltTemplateTest, TheBuildTreesToolReadsTheSourceTreesTemplate) {
  base::Result<std::string> path = BuiltTemplateLocation();
  ASSERT_TRUE(path.ok()) << path.error().message();
  EXPECT_EQ(*path, std::string(QUILLON_SOURCE_DIR) + "/cmd/generate/templates/gdnative_wrapper.go.tmpl");
}

}  // namespace
}  // namespace quillc
