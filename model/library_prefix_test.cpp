#include "model/library_prefix.h"

#include <gtest/gtest.h>

namespace quillon::model {
namespace {

TEST(LibraryPrefixTest, RemovesEveryOccurrenceInOnePass) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"", ""},
      {"gdnative.Int", "Int"},
      {"int", "int"},
      {"gdnative.", ""},
      {"gdnative", "gdnative"},
      {"ArrayType[gdnative.Vector2]", "ArrayType[Vector2]"},
      {"MapType[gdnative.String]gdnative.Int", "MapType[String]Int"},
      {"*gdnative.gdnative.X", "*X"},
      {"gdnagdnative.tive.X", "gdnative.X"},  // what forms by the removal stays
  };
  // The input text is printed on failure to identify the row.
  for (const Case& c : cases) EXPECT_EQ(WithoutLibraryPrefix(c.text), c.want) << c.text;
}

}  // namespace
}  // namespace quillon::model
