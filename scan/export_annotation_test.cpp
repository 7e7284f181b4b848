/*
 * Checks how a doc comment's first export line becomes the exported flag and the alias. Each case
 * is parsed above an empty function and read from the parsed declaration.
 */
#include "scan/export_annotation.h"

#include <gtest/gtest.h>

#include "scan/testing/scan_test_support.h"

namespace quillon::scan {
namespace {

// Two blanks after "as" lose the alias but still export. Slashes are dropped, so "a/b" becomes
// "ab".
TEST(ExportAnnotationTest, FirstExportLineDecides) {
  struct Case {
    std::string doc;  // comment lines above func F()
    ExportAnnotation expected;
  } cases[] = {
      {"// godot::export\n", {"", true}},
      {"// godot::export as jump\n", {"jump", true}},
      {"//godot::exported\n", {"", true}},  // a prefix is enough
      {"// Godot::Export\n", {"", false}},  // case-sensitive
      {"// godot::export as  jump\n", {"", true}},
      {"// godot::export as a/b\n", {"ab", true}},
      {"// godot::export as jump later\n", {"jump", true}},
      {"// jumps high\n// godot::export\n// godot::export as jump\n", {"", true}},
      {"/* godot::export */\n", {"", false}},
      {"// godot::expor\n", {"", false}},
      {"// see godot::export\n", {"", false}},
  };
  for (const Case& c : cases) {
    testing::Sources sources;
    const gosyntax::File* file = sources.Parse("a.go", "package p\n" + c.doc + "func F() {}\n");
    // Must stop the test here, because the next line dereferences file.
    ASSERT_NE(file, nullptr);
    auto* function = gosyntax::As<gosyntax::FuncDecl>(file->Decls.front());
    EXPECT_EQ(ExtractExportedAndAliasFromDoc(function->Doc), c.expected) << c.doc;
  }
  // Every case above has a comment, so the null group is passed in directly.
  EXPECT_EQ(ExtractExportedAndAliasFromDoc(nullptr), (ExportAnnotation{"", false}));
}

}  // namespace
}  // namespace quillon::scan
