/*
 * Checks which struct fields become properties and what their records hold, by parsing small Go
 * sources and comparing text. Each test builds field lines or whole declarations, and
 * PlayerProperties parses them, looks up the properties of Player and returns either the dumped
 * records or the described fault. One string therefore covers every outcome: an empty result means
 * that the source parsed, no fault arose and no property was found.
 */
#include "scan/properties.h"

#include <gtest/gtest.h>

#include "scan/testing/naive_scan.h"
#include "scan/testing/scan_test_support.h"
#include "model/registry_dump.h"

namespace quillon::scan {
namespace {

// The dumps of Player's properties in `declarations`, one per line, or the
// fault.
std::string PlayerProperties(const std::string& declarations) {
  // Parse gives null for source it cannot read. That becomes a text of its own, so a typo in a
  // test's Go code cannot pass for an empty result.
  testing::Sources sources;
  const gosyntax::File* file = sources.Parse("a.go", "package p\n" + declarations);
  if (file == nullptr) return "syntax error";
  // The records live in this arena, so they are dumped to text before the function returns and the
  // arena goes away.
  base::Arena arena;
  FatalOr<std::vector<model::RegistryProperty*>> found = testing::LookupProperties("Player", *file, arena);
  if (!found.ok()) return testing::Describe(found.error());
  std::string text;
  for (const model::RegistryProperty* property : *found) text += model::Dump(*property) + "\n";
  return text;
}

// The properties of a Player struct with the given field lines.
std::string Fields(const std::string& fields) { return PlayerProperties("type Player struct {\n" + fields + "}\n"); }

// The expected dump line of a property without an alias, which is why nothing stands between
// "alias=" and the next space. Cases with an alias spell out the whole line instead.
std::string Property(std::string_view name, std::string_view rest) {
  return "property name=" + std::string(name) + " alias= " + std::string(rest) + "\n";
}

// Each case is one field that yields one record. It pins the variant kind derived from the type,
// the type text, and the tag values after title-casing: "expRange" is stored as ExpRange and
// "noEditor" as NoEditor, while hint_string is kept without title-casing. In the Dictionary case
// the Go tag holds a backslash and a t, which reading the tag turns into a real tab.
TEST(PropertiesTest, KindsAndTagValues) {
  struct Case {
    std::string field, result;
  } cases[] = {
      {"Speed gdnative.Real `hint:\"range\" hint_string:\"0,100\"`",
       Property("Speed",
                "kind=gdnative.VariantTypeReal type=gdnative.Real hint=Range hint_string=0,100 "
                "usage=Default rset=Disabled")},
      {"Count int `hint:\"none\"`",  // Go's own int registers as the engine's int
       Property("Count",
                "kind=gdnative.VariantTypeInt type=int hint=None hint_string= usage=Default rset=Disabled")},
      {"V gdnative.Vector2 `usage:\"noEditor\" rset_type:\"remote\"`",
       Property("V",
                "kind=gdnative.VariantTypeVector2 type=gdnative.Vector2 hint=None hint_string= usage=NoEditor "
                "rset=Remote")},
      {"S gdnative.String `x:\"y\"`",
       Property("S",
                "kind=gdnative.VariantTypeString type=gdnative.String hint=None hint_string= usage=Default "
                "rset=Disabled")},
      {"B gdnative.Bool `hint:\"expRange\"`",
       Property("B",
                "kind=gdnative.VariantTypeBool type=gdnative.Bool hint=ExpRange hint_string= usage=Default "
                "rset=Disabled")},
      {"D gdnative.Dictionary `hint_string:\"a\\tb\"`",
       Property("D",
                "kind=gdnative.VariantTypeDictionary type=gdnative.Dictionary hint=None hint_string=a\tb "
                "usage=Default rset=Disabled")},
      {"P *gdnative.Real `hint:\"none\"`",
       Property("P",
                "kind=gdnative.VariantTypeObject type=*gdnative.Real hint=None hint_string= usage=Default "
                "rset=Disabled")},
      {"L []gdnative.Int `hint:\"none\"`",
       Property("L",
                "kind=gdnative.VariantTypeObject type=ArrayType[gdnative.Int] hint=None hint_string= "
                "usage=Default rset=Disabled")},
      // An engine object is offered from the resources of its class, unless
      // the tag names another hint.
      {"Scene *godot.PackedScene `usage:\"default\"`",
       Property("Scene",
                "kind=gdnative.VariantTypeObject type=*godot.PackedScene hint=ResourceType hint_string= "
                "usage=Default rset=Disabled")},
      {"Icon *godot.Texture `hint:\"enum\" hint_string:\"a,b\"`",
       Property("Icon",
                "kind=gdnative.VariantTypeObject type=*godot.Texture hint=Enum hint_string=a,b usage=Default "
                "rset=Disabled")},
      {"A gdnative.Array `hint:\"none\"`",
       Property("A",
                "kind=gdnative.VariantTypeArray type=gdnative.Array hint=None hint_string= usage=Default "
                "rset=Disabled")},
      {"R gdnative.Rid `hint:\"none\"`",  // case matters: the key is VariantTypeRid
       Property("R",
                "kind=gdnative.VariantTypeRid type=gdnative.Rid hint=None hint_string= usage=Default "
                "rset=Disabled")},
      // A double-quoted tag yields no keys: every default applies.
      {"Q gdnative.Int \"hint:\\\"bogus\\\"\"",
       Property("Q",
                "kind=gdnative.VariantTypeInt type=gdnative.Int hint=None hint_string= usage=Default "
                "rset=Disabled")},
      // Reading stops at the first malformed pair.
      {"M gdnative.Int `hint:\"range\" broken usage:\"bogus\"`",
       Property("M",
                "kind=gdnative.VariantTypeInt type=gdnative.Int hint=Range hint_string= usage=Default "
                "rset=Disabled")},
  };
  // The field text is printed on failure, since the cases share one assertion.
  for (const Case& c : cases) EXPECT_EQ(Fields(c.field + "\n"), c.result) << c.field;
}

// Several of these fields carry a valid tag, so it is the name or the type that rules them out: an
// embedded field has no name, and the func, chan and interface types have no supported type text.
TEST(PropertiesTest, FieldsThatYieldNothing) {
  for (const char* field : {
           "Speed gdnative.Real",      // no tag
           "Speed gdnative.Real `-`",  // the three dropping tags
           "Speed gdnative.Real `_`",
           "Speed gdnative.Real `omit`",
           "speed gdnative.Real `hint:\"bogus\"`",  // unexported: its bad tag is never read
           "Hit gdnative.Signal `hint:\"none\"`",
           "godot.Node2D `hint:\"none\"`",  // embedded
           "F func() `hint:\"none\"`",
           "C chan int `hint:\"none\"`",
           "I interface{} `hint:\"none\"`",
       }) {
    // A fault would come back as text, so the empty string also proves that the bogus hint on the
    // unexported field raised none.
    EXPECT_EQ(Fields(std::string(field) + "\n"), "") << field;
  }
}

TEST(PropertiesTest, NamesAndExportAnnotation) {
  // Both names share one type and one tag, but only B is exported, so a gets no record.
  EXPECT_EQ(Fields("a, B gdnative.Int `hint:\"none\"`\n"),
            Property("B",
                     "kind=gdnative.VariantTypeInt type=gdnative.Int hint=None hint_string= usage=Default "
                     "rset=Disabled"));
  // The annotation lets the unexported a in as well, and both records take the same alias n, in
  // name order.
  EXPECT_EQ(Fields("// godot::export as n\na, B gdnative.Int `hint:\"none\"`\n"),
            "property name=a alias=n kind=gdnative.VariantTypeInt type=gdnative.Int hint=None hint_string= "
            "usage=Default rset=Disabled\n"
            "property name=B alias=n kind=gdnative.VariantTypeInt type=gdnative.Int hint=None hint_string= "
            "usage=Default rset=Disabled\n");
  // A comment after the field on its line is not its doc comment.
  EXPECT_EQ(Fields("a gdnative.Int `hint:\"none\"` // godot::export\n"), "");
}

// Three fields show the order of checks. Ok passes. On Bad the hint "max" is accepted, then
// rset_type "never" is refused before usage "nope" is looked at. Worse is not reached, and the
// record already made for Ok does not show in the result.
TEST(PropertiesTest, TheFirstBadValueOfTheFirstRecordIsTheFault) {
  EXPECT_EQ(Fields("Ok gdnative.Int `hint:\"range\"`\n"
                   "Bad gdnative.Int `usage:\"nope\" rset_type:\"never\" hint:\"max\"`\n"
                   "Worse gdnative.Int `hint:\"worse\"`\n"),
            "property tag: on property Bad: unknown rset_type never, it must be one of:\n\tdisabled\n\tremote\n"
            "\tmaster\n\tpuppet\n\tslave\n\tremotesync\n\tsync\n\tmastersync\n\tpuppetsync\n");
  // The first 53 characters run up to "it must ", which leaves out the long list of accepted
  // names. The fault gives the Go name A even though the field has an alias.
  EXPECT_EQ(Fields("// godot::export as alias\nA gdnative.Int `hint:\"x\"`\n").substr(0, 53),
            "property tag: on property A: unknown hint x, it must ");
}

TEST(PropertiesTest, FindsTheClassStructsOnly) {
  // None of these declares a struct type named Player at the top level of the file: two have other
  // names (case counts), one is an int, one is a variable, and the last is local to a function
  // body.
  EXPECT_EQ(PlayerProperties("type Enemy struct { X gdnative.Int `hint:\"none\"` }\n"
                             "type player struct { X gdnative.Int `hint:\"none\"` }\n"
                             "type Player int\n"
                             "var Player2 struct { X gdnative.Int `hint:\"none\"` }\n"
                             "func f() { type Player struct { X gdnative.Int `hint:\"none\"` } }\n"),
            "");
  // A struct without fields gives no properties and no fault.
  EXPECT_EQ(PlayerProperties("type Player struct{}\n"), "");
  // Player is found inside a grouped declaration too, even when it is not the first spec of the
  // group.
  EXPECT_EQ(PlayerProperties("type (\n\tEnemy struct{}\n\tPlayer struct { X gdnative.Int `hint:\"none\"` }\n)\n"),
            Property("X",
                     "kind=gdnative.VariantTypeInt type=gdnative.Int hint=None hint_string= usage=Default "
                     "rset=Disabled"));
}

}  // namespace
}  // namespace quillon::scan
