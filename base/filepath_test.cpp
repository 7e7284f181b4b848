/*
 * Pins the lexical path functions to tables of inputs and results, mostly edge cases: empty input,
 * bare slashes and ".." that runs past the start.
 */
#include "base/filepath.h"

#include <gtest/gtest.h>

namespace base::filepath {
namespace {

TEST(FilepathTest, CleanMatchesGoSemantics) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"", "."},
      {".", "."},
      {"/", "/"},
      {"//", "/"},
      {"abc", "abc"},
      {"abc/", "abc"},
      {"a//b", "a/b"},
      {"a/./b", "a/b"},
      {"a/b/..", "a"},
      {"a/b/../..", "."},
      {"a/b/../../..", ".."},
      {"../../a", "../../a"},
      {"../a/../..", "../.."},
      {"/..", "/"},
      {"/../a/b/../c", "/a/c"},
      {"/a/b/./c/../d/", "/a/b/d"},
      {"./x", "x"},
  };
  // In "../a/../.." the second ".." cancels a, but the third finds only a kept ".." and stays,
  // giving "../..".
  for (const Case& c : cases) EXPECT_EQ(Clean(c.in), c.want) << "Clean(\"" << c.in << "\")";
}

TEST(FilepathTest, JoinSkipsEmptyElementsAndCleans) {
  EXPECT_EQ(Join({}), "");
  EXPECT_EQ(Join({"", ""}), "");
  EXPECT_EQ(Join({"a", "", "b"}), "a/b");
  // The file name counts as an element: the first ".." removes generate.cpp and the second quillc,
  // leaving "/src/cmd".
  EXPECT_EQ(Join({"/src/cmd/quillc/generate.cpp", "..", "..", "generate", "templates", "t.tmpl"}),
            "/src/cmd/generate/templates/t.tmpl");
  // Dots inside a single element are resolved too.
  EXPECT_EQ(Join({"/home/me", "x/../y"}), "/home/me/y");
}

TEST(FilepathTest, BaseTakesLastElement) {
  EXPECT_EQ(Base(""), ".");
  EXPECT_EQ(Base("///"), "/");
  EXPECT_EQ(Base("./build/quillc"), "quillc");
  EXPECT_EQ(Base("quillc"), "quillc");
  EXPECT_EQ(Base("/a/b/"), "b");
}

}  // namespace
}  // namespace base::filepath
