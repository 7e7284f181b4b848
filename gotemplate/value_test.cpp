/*
 * Exercises template values through their public interface: type names, interface wrapping, lists
 * and slices, maps, zero values, string ownership, destruction of deep nesting and method lookup.
 * Most tests build a value with a factory and read it back, checking the static type as well as
 * the content, since the two change separately when a value enters or leaves an interface.
 */
#include "gotemplate/value.h"

#include <gtest/gtest.h>

#include "gotemplate/bind.h"

namespace gotemplate {
namespace {

TEST(ValueTest, KindsAndGoTypeNames) {
  struct Case {
    Value value;
    Kind kind;
    const char* type;
  } cases[] = {
      {Value(), Kind::kInvalid, "<invalid>"},
      {Value::Nil(), Kind::kNil, "interface {}"},
      {Value::TypedNil("*main.T"), Kind::kNil, "*main.T"},
      {Value::Bool(true), Kind::kBool, "bool"},
      {Value::Int(-3), Kind::kInt, "int"},
      {Value::Uint8(200), Kind::kUint8, "uint8"},
      {Value::Float(1.5), Kind::kFloat, "float64"},
      {Value::Complex({1, 2}), Kind::kComplex, "complex128"},
      {Value::String("s"), Kind::kString, "string"},
      {Value::List({}), Kind::kList, "[]interface {}"},
      {Value::List({}, ElementType{"*main.T", nullptr}), Kind::kList, "[]*main.T"},
      {Value::Map(std::map<std::string, Value>{}), Kind::kMap, "map[string]interface {}"},
      {MakeFunction([](int64_t a) { return a; }), Kind::kFunc, "func(int) int"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.kind(), c.kind) << c.type;
    EXPECT_EQ(c.value.TypeName(), c.type);
  }
}

TEST(ValueTest, InterfacesWrapAndUnwrap) {
  // Static because a Value keeps only a pointer to its interface type, which must outlive it.
  static constexpr InterfaceType kShape{"main.Shape", false};
  const Value boxed = Value::Int(3).InInterface(&kEmptyInterface);
  EXPECT_EQ(boxed.StaticTypeName(), "interface {}");
  EXPECT_EQ(boxed.TypeName(), "int");
  EXPECT_EQ(boxed.Concrete().StaticTypeName(), "int");
  EXPECT_EQ(Value::Nil().Concrete().kind(), Kind::kInvalid) << "a nil interface holds nothing";
  EXPECT_EQ(Value::TypedNil("*main.T").Concrete().kind(), Kind::kNil) << "a nil pointer is concrete";
  EXPECT_EQ(Value().InInterface(&kShape).kind(), Kind::kInvalid);
  // Moving a nil to another interface replaces the old one, so the static name changes while the
  // value stays nil.
  EXPECT_EQ(Value::Nil().InInterface(&kShape).StaticTypeName(), "main.Shape");
  EXPECT_EQ(Value::Borrowed(nullptr).kind(), Kind::kNil);
}

TEST(ValueTest, ListsHoldElementsAsTheirElementTypeSays) {
  // The first item arrives bare and the last already boxed, yet both are stored bare and read back
  // in the list's default element interface.
  const Value any_list = Value::List({Value::Int(1), Value::Nil(), Value::String("x").InInterface(&kEmptyInterface)});
  EXPECT_EQ(any_list.Len(), 3u);
  EXPECT_EQ(any_list.At(0).StaticTypeName(), "interface {}");
  EXPECT_EQ(any_list.At(0).AsInt(), 1);
  EXPECT_EQ(any_list.At(1).kind(), Kind::kNil);
  const Value typed = Value::List({Value::String("a").InInterface(&kEmptyInterface)}, ElementType{"string", nullptr});
  EXPECT_EQ(typed.At(0).StaticTypeName(), "string") << "stored values drop the interface they came in";
}

TEST(ValueTest, SlicesShareStorageAndKeepCapacity) {
  const Value list = Value::List({Value::Int(0), Value::Int(1), Value::Int(2), Value::Int(3)});
  // The view starts at item 1 with length 2 - 1 = 1 and capacity 3 - 1 = 2.
  const Value mid = list.Slice(1, 2, 3);
  EXPECT_EQ(mid.Len(), 1u);
  EXPECT_EQ(mid.Cap(), 2u);
  EXPECT_EQ(mid.At(0).AsInt(), 1);
  // Slicing past the length but within the capacity reaches item 2 of the original list, which
  // shows that the storage is shared.
  const Value grown = mid.Slice(0, 2, 2);  // back up to the capacity
  EXPECT_EQ(grown.At(1).AsInt(), 2);
  const Value s = Value::String("hello").Substr(1, 3);
  EXPECT_EQ(s.AsString(), "ell");
}

// The four entries collapse to three because "b" repeats, and its later value 3 wins. Keys compare
// as bytes, so "B" (0x42) comes before "a" (0x61).
TEST(ValueTest, MapsSortKeysKeepLastDuplicateAndLookUp) {
  const Value m = Value::Map(std::vector<std::pair<std::string, Value>>{
      {"b", Value::Int(2)}, {"a", Value::Int(1)}, {"b", Value::Int(3)}, {"B", Value::Int(0)}});
  ASSERT_EQ(m.MapSize(), 3u);
  EXPECT_EQ(m.KeyAt(0), "B");
  EXPECT_EQ(m.KeyAt(1), "a");
  EXPECT_EQ(m.KeyAt(2), "b");
  EXPECT_EQ(m.Lookup("b").AsInt(), 3);
  EXPECT_FALSE(m.Lookup("zz").IsValid());
  EXPECT_EQ(m.Lookup("a").StaticTypeName(), "interface {}");
  const Value key = m.KeyValueAt(1);
  EXPECT_EQ(key.AsString(), "a");
}

TEST(ValueTest, ZeroElementsAreGoZeroValues) {
  static constexpr InterfaceType kShape{"main.Shape", false};
  // An empty map is enough, since the zero value depends on the declared element type and not on
  // any entry.
  auto zero = [](ElementType e) { return Value::Map(std::map<std::string, Value>{}, std::move(e)).ZeroElement(); };
  EXPECT_EQ(zero({"string", nullptr}).AsString(), "");
  EXPECT_EQ(zero({"int", nullptr}).AsInt(), 0);
  EXPECT_EQ(zero({}).StaticTypeName(), "interface {}");
  EXPECT_EQ(zero({"main.Shape", &kShape}).StaticTypeName(), "main.Shape");
  // A name matching no built-in type or container prefix is taken as a pointer type and gives a
  // typed nil.
  EXPECT_EQ(zero({"*main.T", nullptr}).TypeName(), "*main.T");
  EXPECT_EQ(zero({"[]int", nullptr}).TypeName(), "[]int");
}

TEST(ValueTest, StringsOwnOrBorrow) {
  std::string text = "borrowed";
  const Value borrowed = Value::StaticString(text);
  // Equal addresses, not just equal text, show that nothing was copied.
  EXPECT_EQ(borrowed.AsString().data(), text.data());
  Value owned = Value::String(std::string(100, 'x'));
  const Value copy = owned;
  // Resetting the original drops one of two references; the copy's shared owner must keep the
  // characters alive.
  owned = Value();
  EXPECT_EQ(copy.AsString(), std::string(100, 'x'));
}

TEST(ValueTest, DeeplyNestedContainersAreDestroyedWithoutDeepRecursion) {
  Value v = Value::List({});
  for (int i = 0; i < 200000; ++i) {
    // Alternating lists and maps sends the teardown through both branches of the worklist. After
    // each assignment the new container is the sole owner of the previous one, so the final reset
    // has to take apart every level.
    v = i % 2 == 0 ? Value::List({v}) : Value::Map(std::map<std::string, Value>{{"k", v}});
  }
  v = Value();  // would overflow the stack if each level recursed
  SUCCEED();
}

TEST(ValueTest, MethodTableFindsByName) {
  // Declared out of order on purpose: finding "a" by binary search depends on the constructor
  // having sorted the methods.
  const MethodTable table = {Method{"b", {}, false, nullptr}, Method{"a", {ParamKind::kInt}, false, nullptr}};
  ASSERT_NE(table.Find("a"), nullptr);
  EXPECT_EQ(table.Find("a")->params.size(), 1u);
  EXPECT_EQ(table.Find("c"), nullptr);
  EXPECT_EQ(ParamTypeName(ParamKind::kAny), "interface {}");
}

}  // namespace
}  // namespace gotemplate
