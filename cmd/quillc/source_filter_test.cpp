/*
 * Runs the source-file filter over a table of directory entries and expected answers.
 */
#include "cmd/quillc/source_filter.h"

#include <gtest/gtest.h>

namespace quillc {
namespace {

// a.gen.gox passes because the five characters ending two before its end are "gen.g"; vendor.go is
// rejected only for being a directory.
TEST(SourceFilterTest, SkipsDirectoriesAndGeneratedFiles) {
  struct Case {
    gosyntax::DirEntry entry;
    bool passes;
  } cases[] = {
      {{"player.go", false}, true}, {{"player_registrable.gen.go", false}, false},
      {{"x.gen.go", false}, false}, {{".gen.go", false}, true},  // seven characters: never skipped by name
      {{"a.gen.gox", false}, true}, {{"gen.go", false}, true},
      {{"vendor.go", true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSourceFile(c.entry), c.passes) << c.entry.name;
}

}  // namespace
}  // namespace quillc
