#include "scan/annotation_text.h"

#include <gtest/gtest.h>

namespace quillon::scan {
namespace {

TEST(AnnotationTextTest, RemovesEverySlashThenTrims) {
  struct Case {
    std::string_view raw, text;
  } cases[] = {
      {"// godot::register", "godot::register"},
      {"//godot::register as my/Player", "godot::register as myPlayer"},
      {"/* godot::register */", "* godot::register *"},
      {"//\t godot::export \u00a0", "godot::export"},
      {"//", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AnnotationText(c.raw), c.text) << c.raw;
}

TEST(AnnotationTextTest, TrimSpaceTrimsUnicodeSpaceOnly) {
  EXPECT_EQ(TrimSpace("\u3000 x y\u2029\n"), "x y");
  EXPECT_EQ(TrimSpace("\u00e9"), "\u00e9");  // a letter, kept
  EXPECT_EQ(TrimSpace(" \xff "), "\xff");    // an invalid byte is no space
  EXPECT_EQ(TrimSpace("   "), "");
}

TEST(AnnotationTextTest, LowerCasePrefixFollowsUnicodeLowerCasing) {
  EXPECT_TRUE(HasLowerCasePrefix("GODOT::Register as Player", "godot::register"));
  EXPECT_TRUE(HasLowerCasePrefix("godot::registerable", "godot::register"));
  // U+0130 lower-cases to a plain i, as Go's strings.ToLower has it.
  EXPECT_TRUE(HasLowerCasePrefix("GODOT::REG\u0130STER", "godot::register"));
  EXPECT_FALSE(HasLowerCasePrefix("godot::regi", "godot::register"));
  EXPECT_FALSE(HasLowerCasePrefix("register with godot::register", "godot::register"));
  EXPECT_FALSE(HasLowerCasePrefix("* godot::register *", "godot::register"));
}

TEST(AnnotationTextTest, AliasIsTheFirstWordAfterTheFirstSeparator) {
  struct Case {
    std::string_view text;
    bool any_case;
    std::string_view alias;
  } cases[] = {
      {"godot::register as Player", true, "Player"},
      {"godot::register AS Player", true, "Player"},
      {"godot::register aS Player", true, "Player"},
      {"godot::export AS jump", false, ""},
      {"godot::export as jump", false, "jump"},
      {"godot::register as Player extra words", true, "Player"},
      {"godot::register as  Player", true, ""},  // two spaces: the word before the space is empty
      {"godot::register as", true, ""},          // no separator: it needs the space after "as"
      {"godot::register as Hero as Villain", true, "Hero"},
      {"godot::export as a as b", false, "a"},
      {"godot::export as\tjump", false, ""},               // a tab is no separator
      {"godot::export as jump\tnow", false, "jump\tnow"},  // only a space cuts
      {"godot::export as jump\t", false, "jump"},          // trimmed after the cut
      {"godot::register as  as X", true, ""},
      {"x as as y", false, "as"},  // separators do not overlap
  };
  for (const Case& c : cases) EXPECT_EQ(AliasAfterSeparator(c.text, c.any_case), c.alias) << c.text;
}

}  // namespace
}  // namespace quillon::scan
