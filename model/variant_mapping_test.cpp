/*
 * Checks the mapping from Go type texts to variant code through tables of inputs and wanted
 * answers, one loop per table. Argument readings and result wrappings are mostly asked through the
 * method records, so those rows also cover the records' forwarding; properties, results and array
 * keys call the mapping functions directly. The tests share no state and can run in any order.
 * Every loop uses EXPECT checks, so one wrong row does not hide the rows after it.
 */
#include "model/variant_mapping.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/registry_method.h"
#include "model/registry_method_param.h"

namespace quillon::model {
namespace {

// Shared by the tests that map one text to one text: ConvertFunction and ParseArrayType.
struct TextCase {
  const char* input;
  const char* want;
};

TEST(VariantMappingTest, ConvertFunction) {
  // Row order carries no meaning, but neighbouring rows contrast. "vector2" is a key and gives
  // AsVector2(), while "Vector2" differs in case and falls through to AsObject().
  // "gdnative.ArrayType[int]" begins like a library type, yet its array key arraytype_int decides,
  // giving AsPoolIntArray(); with float64 as element no key matches, and the answer is AsObject()
  // rather than the unchanged text.
  const TextCase cases[] = {
      // Keys of the conversion table, compared exactly.
      {"int", "AsInt()"},
      {"bool", "AsBool()"},
      {"float64", "AsReal()"},
      {"transform2d", "AsTransform2D()"},
      {"nodepath", "AsNodePath()"},
      {"vector2", "AsVector2()"},
      {"arraytype", "AsArray()"},
      {"Vector2", "AsObject()"},
      // The alias list; byte reads as int, uint8 as uint.
      {"byte", "AsInt()"},
      {"int64", "AsInt()"},
      {"gdnative.Int64T", "AsInt()"},
      {"gdnative.SignedChar", "AsInt()"},
      {"uint8", "AsUint()"},
      {"gdnative.Uint64T", "AsUint()"},
      {"float32", "AsReal()"},
      {"gdnative.Float", "AsReal()"},
      {"gdnative.Double", "AsReal()"},
      {"gdnative.String", "AsString()"},
      {"gdnative.WcharT", "AsString()"},
      // The library's other types come back as they are.
      {"gdnative.Real", "gdnative.Real"},
      {"gdnative.Vector2", "gdnative.Vector2"},
      {"gdnative.Int", "gdnative.Int"},
      {"godot.Node", "AsObject()"},
      {"*godot.Node", "AsObject()"},
      {"*gdnative.Vector2", "AsObject()"},
      {"error", "AsObject()"},
      {"complex64", "AsObject()"},
      {"", "AsObject()"},
      {"ArrayType[int]", "AsPoolIntArray()"},
      {"ArrayType[byte]", "AsPoolByteArray()"},
      {"ArrayType[string]", "AsPoolStringArray()"},
      {"ArrayType[gdnative.Vector2]", "AsObject()"},  // the key is arraytype_Vector2
      {"ArrayType[float64]", "AsObject()"},
      {"ArrayType[gdnative.Int]", "AsObject()"},
      {"MapType[string]int", "AsDictionary()"},
      // Later steps override earlier ones.
      {"gdnative.ArrayType[int]", "AsPoolIntArray()"},
      {"gdnative.ArrayType[float64]", "AsObject()"},
      {"godot.MapType", "AsDictionary()"},
      {"MapType[string]ArrayType[int]", "AsDictionary()"},
  };
  for (const TextCase& c : cases) {
    // Streams the input because the two compared texts alone would not tell which row failed; many
    // rows want the same AsObject().
    EXPECT_EQ(RegistryMethodParam("p", c.input).ConvertFunction(), c.want) << c.input;
  }
}

// The decisions the code template asks for, next to the text they were
// once read from: whether an argument converts at all, whether it reads
// by accessor, whether its type names an engine class.
TEST(VariantMappingTest, ArgumentDecisions) {
  // The three answers are independent of each other. ArrayType[int] has an accessor and still does
  // not convert, since the refusal goes by how the text begins: ArrayTypeX is refused too, while
  // **MapType[string]int passes because only one leading star is recognised.
  struct Case {
    const char* kind;
    bool converts, by_accessor, engine_class;
  } cases[] = {
      {"int", true, true, false},
      {"gdnative.Real", true, false, false},
      {"gdnative.Vector2", true, false, false},
      {"godot.Node", true, true, true},
      {"*godot.Node", true, true, true},
      {"**godot.Node", true, true, false},
      {"gdnative.ArrayType[int]", true, true, false},
      {"ArrayType[int]", false, true, false},
      {"*ArrayType[int]", false, true, false},
      {"ArrayTypeX", false, true, false},
      {"MapType[string]int", false, true, false},
      {"*MapType[string]int", false, true, false},
      {"**MapType[string]int", true, true, false},
      {"", true, true, false},
  };
  for (const Case& c : cases) {
    const RegistryMethodParam param("p", c.kind);
    EXPECT_EQ(param.HasConversion(), c.converts) << c.kind;
    EXPECT_EQ(param.ReadsByAccessor(), c.by_accessor) << c.kind;
    // Ties the flag to the text itself, so the two cannot drift apart: gdnative.Real comes back
    // unchanged, does not start with "As", and must report false.
    EXPECT_EQ(param.ReadsByAccessor(), param.ConvertFunction().starts_with("As")) << c.kind;
    EXPECT_EQ(param.NamesEngineClass(), c.engine_class) << c.kind;
  }
  // ReadsByAccessor() is true for both kObject and kAccessor, so the loop above cannot tell them
  // apart; the form is therefore asked from ReadArgument directly. An array whose key selects no
  // accessor counts as kObject, just like an engine class.
  EXPECT_EQ(ReadArgument("godot.Node").form, ArgumentReading::Form::kObject);
  EXPECT_EQ(ReadArgument("ArrayType[gdnative.Vector2]").form, ArgumentReading::Form::kObject);
  EXPECT_EQ(ReadArgument("ArrayType[int]").form, ArgumentReading::Form::kAccessor);
  EXPECT_EQ(ReadArgument("gdnative.Int").form, ArgumentReading::Form::kLibraryType);
}

TEST(VariantMappingTest, PropertyDecisions) {
  // Conversion and variant type are checked separately because neither implies the other:
  // gdnative.Nope converts but registers as Object, and uint8 gets Object as well without
  // converting.
  struct Case {
    const char* type;
    bool converts;
    const char* variant_type;
    // Defaults to false so that only the engine class pointer rows have to spell it out.
    bool holds_object = false;
  } cases[] = {
      {"gdnative.Real", true, "gdnative.VariantTypeReal"},
      {"gdnative.Vector2", true, "gdnative.VariantTypeVector2"},
      {"gdnative.Int", true, "gdnative.VariantTypeInt"},
      {"gdnative.Nope", true, "gdnative.VariantTypeObject"},
      {"gdnative.", false, "gdnative.VariantTypeObject"},
      // Go's own types register as the engine type they convert to.
      {"bool", true, "gdnative.VariantTypeBool"},
      {"int", true, "gdnative.VariantTypeInt"},
      {"int64", true, "gdnative.VariantTypeInt"},
      {"float32", true, "gdnative.VariantTypeReal"},
      {"float64", true, "gdnative.VariantTypeReal"},
      {"string", true, "gdnative.VariantTypeString"},
      {"uint8", false, "gdnative.VariantTypeObject"},
      {"*gdnative.Real", false, "gdnative.VariantTypeObject"},
      {"ArrayType[gdnative.Int]", false, "gdnative.VariantTypeObject"},
      // Every "gdnative." goes before the name is looked up.
      {"gdnative.gdnative.Real", true, "gdnative.VariantTypeReal"},
      // A pointer to an engine class holds an object; the class by value,
      // or a text that only begins like one, does not convert.
      {"*godot.Texture", true, "gdnative.VariantTypeObject", true},
      {"*godot.OS_", true, "gdnative.VariantTypeObject", true},
      {"godot.Texture", false, "gdnative.VariantTypeObject"},
      {"*godot.", false, "gdnative.VariantTypeObject"},
      {"*godot.Texture[int]", false, "gdnative.VariantTypeObject"},
      {"**godot.Texture", false, "gdnative.VariantTypeObject"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PropertyConverts(c.type), c.converts) << c.type;
    EXPECT_EQ(PropertyVariantType(c.type), c.variant_type) << c.type;
    EXPECT_EQ(PropertyHoldsObject(c.type), c.holds_object) << c.type;
  }
  // Shows how the two names differ on one text with two prefixes: the accessor loses both
  // "gdnative." parts, the constructor only the leading one, so the inner gdnative.Vector2
  // survives there.
  const PropertyAccess real = PropertyAccessFor("gdnative.ArrayType[gdnative.Vector2]");
  EXPECT_FALSE(real.through_int);
  EXPECT_EQ(real.accessor, "ArrayType[Vector2]");
  EXPECT_EQ(real.constructor, "ArrayType[gdnative.Vector2]");
  EXPECT_TRUE(PropertyAccessFor("gdnative.Int").through_int);
  EXPECT_EQ(PropertyAccessFor("int").constructor, "int");
}

TEST(VariantMappingTest, ResultDecisions) {
  // For slices the element decides, not whether the element converts alone: int and *godot.Node
  // are accepted as results, but ArrayType[int] and ArrayType[*godot.Node] are not. Nor does an
  // argument accessor help, as ArrayType[int] does read as AsPoolIntArray().
  const struct {
    const char* type;
    bool converts;
  } cases[] = {
      // What the binding's VariantOf holds.
      {"int", true},
      {"string", true},
      {"Mode", true},  // a named type of the user's: told when the method runs
      {"gdnative.Vector2", true},
      {"gdnative.Variant", true},  // also the text of struct, interface, func and chan results
      {"*gdnative.Variant", true},
      {"*godot.Node", true},
      {"*Player", true},  // may embed an engine class
      {"ArrayType[byte]", true},
      {"ArrayType[string]", true},
      {"ArrayType[gdnative.Vector3]", true},
      {"ArrayType[any]", true},
      {"ArrayType[ArrayType[]]", true},  // []interface{}, and elements of no text
      // What no variant holds.
      {"error", false},
      {"complex128", false},
      {"gdnative.Pointer", false},
      {"MapType[string]int", false},
      {"*MapType[string]int", false},
      {"*ArrayType[byte]", false},
      {"ArrayType[int]", false},
      {"ArrayType[float32]", false},
      {"ArrayType[*godot.Node]", false},
      {"ArrayType[ArrayType[int]]", false},
      {"*int", false},
      {"*string", false},
      {"*error", false},
      {"*gdnative.Pointer", false},
      {"*gdnative.Vector2", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ResultConverts(c.type), c.converts) << c.type;
}

TEST(VariantMappingTest, ParseArrayType) {
  // In "[a[b[c]]d]e[f]" the outermost pair is dropped and its content kept with the inner
  // brackets, a[b[c]]d; e stands outside and is skipped; the second group adds f, giving
  // a[b[c]]df.
  const TextCase cases[] = {
      {"ArrayType[int]", "arraytype_int"},
      {"ArrayType[ArrayType[byte]]", "arraytype_ArrayType[byte]"},
      {"ArrayType[gdnative.Vector2]", "arraytype_Vector2"},
      {"MapType[string]ArrayType[int]", "arraytype_stringint"},
      {"string", "arraytype_"},
      {"", "arraytype_"},
      {"ArrayType[]", "arraytype_"},
      {"[a[b[c]]d]e[f]", "arraytype_a[b[c]]df"},
      // Unbalanced brackets end the walk wherever it stands.
      {"ArrayType[int", "arraytype_int"},
      {"]]x", "arraytype_"},
      {"[[x]", "arraytype_[x]"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(ParseArrayType(c.input), c.want) << c.input;
}

TEST(VariantMappingTest, NewVariantType) {
  // The number of results matters as much as their types: a lone float32 stays "value", yet it
  // counts as a float in a group of two or three. One non-float among them, or a fourth float,
  // brings back "value".
  struct Case {
    std::vector<const char*> results;
    const char* want;
  } cases[] = {
      {{"bool"}, "NewVariantBool(gdnative.Bool(value))"},
      {{"uint"}, "NewVariantUint(gdnative.Uint64T(value))"},
      {{"int"}, "NewVariantInt(gdnative.Int64T(value))"},
      {{"float64"}, "NewVariantReal(gdnative.Double(value))"},
      {{"string"}, "NewVariantString(gdnative.String(value))"},
      {{"gdnative.Real"}, "value"},
      {{"float32"}, "value"},
      {{"byte"}, "value"},
      {{"float64", "gdnative.Real"}, "NewVariantVector2(gdnative.NewVector2(value))"},
      {{"float32", "float32", "gdnative.Double"}, "NewVariantVector3(gdnative.NewVector3(value))"},
      {{"float64", "int"}, "value"},
      {{"int", "float64", "float64"}, "value"},
      {{"float64", "float64", "float64", "float64"}, "value"},
      {{}, "value"},
  };
  for (const Case& c : cases) {
    std::vector<RegistryMethodReturnValue> storage;
    // Reserving the full size is required: the loop below keeps pointers to the elements, and a
    // reallocation during emplace_back would leave the earlier ones dangling.
    storage.reserve(c.results.size());
    std::vector<const RegistryMethodReturnValue*> results;
    // emplace_back returns a reference to the new element, whose address goes into the list in
    // result order. The storage is declared before the method and so outlives it.
    for (const char* kind : c.results) results.push_back(&storage.emplace_back(kind));
    RegistryMethod method("Player", "Pos", "", {}, results);
    EXPECT_EQ(method.NewVariantType(), c.want) << testing::PrintToString(c.results);
    // The wanted text doubles as the expected flag: only the Vector2 and Vector3 wrappings begin
    // with "NewVariantVector", so typed wrappers such as NewVariantBool and the plain "value" must
    // report false.
    EXPECT_EQ(method.WrapsResultsInVector(), std::string_view(c.want).starts_with("NewVariantVector"))
        << testing::PrintToString(c.results);
  }
}

}  // namespace
}  // namespace quillon::model
