/*
 * Pins the exact Go text that a property record renders for its conversions, class hint, setter
 * and getter. Most cases build a record from a field name and a type text through one helper; the
 * others spell out the fields to add an alias or tag values. The setter and getter cases depend on
 * call order, because the first call on a record fixes its text.
 */
#include "model/registry_property.h"

#include <gtest/gtest.h>

namespace quillon::model {
namespace {

// Leaves the alias empty, so object conversions fall back to the field name as the registered
// name. The tag fields keep their empty defaults.
RegistryProperty Property(const char* name, const char* gdnative_kind, const char* kind = "gdnative.VariantTypeReal") {
  return RegistryProperty({.name = name, .alias = "", .kind = kind, .gdnative_kind = gdnative_kind});
}

TEST(RegistryPropertyTest, Conversions) {
  struct Case {
    const char* name;
    const char* type;
    const char* set_convert;
    const char* get_convert;
  } cases[] = {
      {"Speed", "gdnative.Real", "property.AsReal()", "gdnative.NewVariantReal(class.class.Speed)"},
      {"Pos", "gdnative.Vector2", "property.AsVector2()", "gdnative.NewVariantVector2(class.class.Pos)"},
      {"Label", "gdnative.String", "property.AsString()", "gdnative.NewVariantString(class.class.Label)"},
      {"Count", "gdnative.Int", "gdnative.Int(property.AsInt())",
       "gdnative.NewVariantInt(gdnative.Int64T(class.class.Count))"},
      {"Total", "gdnative.Int64T", "property.AsInt64T()", "gdnative.NewVariantInt64T(class.class.Total)"},
      // Only the leading qualifier is cut by GetConvert; SetConvert removes
      // every one.
      {"Pts", "ArrayType[gdnative.Vector2]", "property.AsArrayType[Vector2]()",
       "gdnative.NewVariantArrayType[gdnative.Vector2](class.class.Pts)"},
      // Without the qualifier the type text goes in whole.
      {"Count", "int", "property.Asint()", "gdnative.NewVariantint(class.class.Count)"},
      // An engine object goes through package godot, which checks its class.
      {"Node", "*godot.Node", "godot.GeneratedObjectProperty(property, class.class.Node, \"Node\")",
       "godot.GeneratedObjectVariant(class.class.Node)"},
      {"Scene", "*godot.PackedScene", "godot.GeneratedObjectProperty(property, class.class.Scene, \"Scene\")",
       "godot.GeneratedObjectVariant(class.class.Scene)"},
      {"X", "", "property.As()", "gdnative.NewVariant(class.class.X)"},
  };
  for (const Case& c : cases) {
    // Every row gets the default constant gdnative.VariantTypeReal, whatever its type. That does
    // no harm here, since both conversions look only at the type text.
    RegistryProperty property = Property(c.name, c.type);
    EXPECT_EQ(property.SetConvert(), c.set_convert) << c.type;
    EXPECT_EQ(property.GetConvert(), c.get_convert) << c.type;
  }
}

TEST(RegistryPropertyTest, AnEngineObjectNamesItsClassUnlessTheTagDoes) {
  RegistryProperty scene({.name = "Level", .alias = "level", .kind = "gdnative.VariantTypeObject",
                          .gdnative_kind = "*godot.PackedScene"});
  EXPECT_TRUE(scene.HoldsObject());
  // The two names part ways here: the struct access uses the Go field name Level, while the quoted
  // registered name is the alias level.
  EXPECT_EQ(scene.SetConvert(), "godot.GeneratedObjectProperty(property, class.class.Level, \"level\")");
  EXPECT_EQ(scene.ClassHintString(), "godot.GeneratedClassName[*godot.PackedScene]()");
  // A hint string from the tag takes over from the class name, so the expression disappears
  // although the property still holds an object.
  scene.set_hint_string("Texture,PackedScene");
  EXPECT_EQ(scene.ClassHintString(), "");
  EXPECT_FALSE(Property("Speed", "gdnative.Real").HoldsObject());
  EXPECT_EQ(Property("Speed", "gdnative.Real").ClassHintString(), "");
}

// The constant says Object while the type text says float64. The mismatch is deliberate: with
// agreeing values, an exchange of Kind() and variant_kind() would be harder to notice.
TEST(RegistryPropertyTest, AccessorsKeepTheCrossingOfKinds) {
  RegistryProperty property({.name = "Speed",
                             .alias = "speed",
                             .kind = "gdnative.VariantTypeObject",
                             .gdnative_kind = "float64",
                             .hint = "Range",
                             .hint_string = "0,100",
                             .usage = "Default",
                             .rset = "Disabled"});
  EXPECT_EQ(property.Name(), "Speed");
  EXPECT_EQ(property.Alias(), "speed");
  EXPECT_EQ(property.Kind(), "float64");
  EXPECT_EQ(property.variant_kind(), "gdnative.VariantTypeObject");
  EXPECT_EQ(property.Hint(), "Range");
  EXPECT_EQ(property.HintString(), "0,100");
  EXPECT_EQ(property.Usage(), "Default");
  EXPECT_EQ(property.RsetType(), "Disabled");
}

TEST(RegistryPropertyTest, SetterAndGetterAreCachedIndependently) {
  RegistryProperty property = Property("Speed", "gdnative.Real");
  EXPECT_EQ(property.SetFunc("Player", "player"),
            "gdnative.NewGodotPropertySetter(\"Player\", gdnative.VariantTypeReal, playerInstances)");
  // The arguments differ from the first call, but the text still names Player and playerInstances.
  EXPECT_EQ(property.SetFunc("B", "b"),
            "gdnative.NewGodotPropertySetter(\"Player\", gdnative.VariantTypeReal, playerInstances)");
  // The setter's call filled nothing for the getter.
  EXPECT_EQ(property.GetFunc("B", "b"), "gdnative.NewGodotPropertyGetter(\"B\", gdnative.VariantTypeReal, bInstances)");
  EXPECT_EQ(property.GetFunc("A", "a"), "gdnative.NewGodotPropertyGetter(\"B\", gdnative.VariantTypeReal, bInstances)");

  // A new record is needed because the getter text of the one above is already fixed.
  RegistryProperty empty_args = Property("Speed", "gdnative.Real");
  // Empty arguments are not treated as missing: the first becomes an empty Go literal, and the
  // second leaves the bare identifier Instances.
  EXPECT_EQ(empty_args.GetFunc("", ""), "gdnative.NewGodotPropertyGetter(\"\", gdnative.VariantTypeReal, Instances)");
}

TEST(RegistryPropertyTest, EngineNameIsQuotedAsAGoString) {
  // An alias is whatever follows " as " in a comment, quotes and backslashes included.
  RegistryProperty property = Property("Speed", "gdnative.Real");
  // The name is a quote, Hero and one backslash. In the Go literal both special characters gain a
  // backslash, so the name cannot end the literal early; hero goes in unquoted as part of an
  // identifier.
  EXPECT_EQ(property.SetFunc("\"Hero\\", "hero"),
            "gdnative.NewGodotPropertySetter(\"\\\"Hero\\\\\", gdnative.VariantTypeReal, heroInstances)");
}

}  // namespace
}  // namespace quillon::model
