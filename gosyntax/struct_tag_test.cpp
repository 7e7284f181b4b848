#include "gosyntax/struct_tag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gosyntax {
namespace {

// Expected results are those of reflect.StructTag.Lookup.
TEST(StructTagTest, Lookup) {
  struct Case {
    std::string tag, key;
    std::optional<std::string> want;
  } cases[] = {
      {R"(json:"name" xml:"n")", "json", "name"},
      {R"(json:"name" xml:"n")", "xml", "n"},
      {R"(json:"name" xml:"n")", "yaml", std::nullopt},
      {R"(   hint:"range")", "hint", "range"},  // leading spaces are skipped
      {R"(x:"1"  y:"2")", "y", "2"},
      {R"(hint_string:"0,100" hint:"range")", "hint", "range"},  // keys match whole
      {R"(a:"1" a:"2")", "a", "1"},                              // the first pair decides
      {R"(hint:"")", "hint", ""},
      {R"(hint:"a\"b")", "hint", "a\"b"},  // values are unquoted
      {R"(hint:"\u00e9")", "hint", "\u00e9"},
      {"hint:\"a\xff" "b\"", "hint", "a\uFFFDb"},  // an invalid byte reads as U+FFFD
      {R"(hint:"\q")", "hint", std::nullopt},      // an invalid escape makes the key absent
      {R"(a:"\q" a:"2")", "a", std::nullopt},      // ... even when a later pair has it
      {R"(hint:"x"bad)", "hint", "x"},
      {R"(bad hint:"x")", "hint", std::nullopt},  // reading stops at a malformed pair
      {R"(hint:"unterminated)", "hint", std::nullopt},
      {R"(hint:x)", "hint", std::nullopt},
      {"hi\x01nt:\"x\"", "hint", std::nullopt},  // a control character ends a key
      {"", "hint", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LookupStructTag(c.tag, c.key), c.want) << c.tag << " / " << c.key;
}

}  // namespace
}  // namespace gosyntax
