/*
 * Tests ParseApiDump through its public interface: one test reads a complete class and looks at
 * its records, the other feeds broken dumps and compares the whole error message.
 */
#include "cmd/godotgen/api_dump.h"

#include <gtest/gtest.h>

namespace godotgen {
namespace {

// One class with one entry in each list of records. The constants and the enum's values are
// deliberately out of alphabetical order, B before A, so that a reader which sorted its keys would
// be noticed.
constexpr char kClass[] = R"([{"name": "Node2D", "base_class": "Node", "api_type": "core", "singleton": false,
  "singleton_name": "", "instanciable": true, "is_reference": false, "constants": {"B": 2, "A": 1},
  "properties": [{"name": "position", "type": "Vector2", "getter": "get_position", "setter": "set_position", "index": -1}],
  "signals": [{"name": "moved", "arguments": [{"name": "to", "type": "Vector2"}]}],
  "methods": [{"name": "set_position", "return_type": "void", "is_virtual": false, "has_varargs": false,
               "is_const": false, "arguments": [{"name": "position", "type": "Vector2"}]}],
  "enums": [{"name": "Mode", "values": {"MODE_B": 1, "MODE_A": 0}}]}])";

TEST(ApiDumpTest, ReadsEveryRecordInFileOrder) {
  auto api = ParseApiDump(kClass);
  ASSERT_TRUE(api.ok()) << api.error().message();
  // The size checks are ASSERTs because the lines after them index into the vectors; a wrong size
  // ends the test there instead of reading past the end.
  ASSERT_EQ(api->size(), 1u);
  const ApiClass& c = (*api)[0];
  EXPECT_EQ(c.name, "Node2D");
  EXPECT_EQ(c.base_class, "Node");
  EXPECT_TRUE(c.instanciable);
  ASSERT_EQ(c.constants.size(), 2u);
  // With a JSON type that sorts its keys, "A" would come first here.
  EXPECT_EQ(c.constants[0].first, "B");
  ASSERT_EQ(c.properties.size(), 1u);
  EXPECT_EQ(c.properties[0].getter, "get_position");
  EXPECT_EQ(c.properties[0].index, -1);
  ASSERT_EQ(c.signals.size(), 1u);
  EXPECT_EQ(c.signals[0].arguments[0].type, "Vector2");
  ASSERT_EQ(c.methods.size(), 1u);
  EXPECT_EQ(c.methods[0].arguments[0].name, "position");
  ASSERT_EQ(c.enums.size(), 1u);
  EXPECT_EQ(c.enums[0].values[0], (std::pair<std::string, int64_t>("MODE_B", 1)));
}

// The cases go from the outside in: text that does not parse, a root that is not a list, an
// element that is not an object, a missing field, and wrong types inside a method and inside the
// constants. The last two spell out the fields read before the bad one, since a gap there would be
// reported first. The parse error's wording is the JSON library's own, so a library that words it
// differently fails the first case.
TEST(ApiDumpTest, FaultsNameWhereTheyAre) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {"[", "api dump: parse error at line 1, column 2: syntax error while parsing value - unexpected end of input; "
            "expected '[', '{', or a literal"},
      {"{}", "api dump: expected a list of classes"},
      {"[1]", "api dump: class 0: is not an object"},
      {R"([{"name": "A"}])", "api dump: class 0 (A): missing field \"base_class\""},
      {R"([{"name": "A", "base_class": "", "api_type": "core", "singleton": false, "singleton_name": "",
         "instanciable": true, "is_reference": false, "constants": {}, "properties": [], "signals": [],
         "methods": [{"name": "f", "return_type": "void", "is_virtual": false, "has_varargs": false,
                      "is_const": false, "arguments": 3}], "enums": []}])",
       "api dump: class 0 (A): method 0 (f): \"arguments\" is not an array"},
      {R"([{"name": "A", "base_class": "", "api_type": "core", "singleton": false, "singleton_name": "",
         "instanciable": true, "is_reference": false, "constants": {"X": "1"}, "properties": [], "signals": [],
         "methods": [], "enums": []}])",
       "api dump: class 0 (A): \"constants\": \"X\" is not an integer"},
  };
  for (const auto& c : cases) {
    auto api = ParseApiDump(c.json);
    // A dump that parses has no error to compare, so the test stops here and prints the JSON
    // concerned.
    ASSERT_FALSE(api.ok()) << c.json;
    EXPECT_EQ(api.error().message(), c.error);
  }
}

}  // namespace
}  // namespace godotgen
