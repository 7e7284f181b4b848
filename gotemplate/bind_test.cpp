/*
 * Checks how ordinary C++ member functions and lambdas become callable template values. Shape and
 * Square are fixtures: Square publishes its methods in a static table, and the tests look entries
 * up by name and call them with Value arguments. They cover the parameter kinds derived from C++
 * signatures, the conversion of arguments and results, and the Go type names that results report.
 * Square returns pointers to itself, so each test keeps its Square alive while it inspects the
 * values.
 */
#include "gotemplate/bind.h"

#include <gtest/gtest.h>

namespace gotemplate {
namespace {

class Shape : public Object {
 public:
  static constexpr InterfaceType kInterface{"geo.Shape", false};
};

class Square : public BoundObject<Square, Shape> {
 public:
  static constexpr std::string_view kTypeName = "*geo.Square";
  // The table is a function-local static, built on first use and then shared by every Square. A
  // method missing from it is not found by name, as the "Missing" lookup below shows.
  static const MethodTable& TemplateMethods() {
    static const MethodTable table = {
        Bind("Side", &Square::Side),     Bind("Scaled", &Square::Scaled), Bind("Label", &Square::Label),
        Bind("Check", &Square::Check),   Bind("Self", &Square::Self),     Bind("Null", &Square::Null),
        Bind("Names", &Square::Names),   Bind("Shapes", &Square::Shapes), Bind("Index", &Square::Index),
        Bind("Any", &Square::Any),       Bind("String", &Square::String), Bind("Ratio", &Square::Ratio),
    };
    return table;
  }
  explicit Square(int64_t side) : side_(side) {}

  int64_t Side() const { return side_; }
  double Scaled(double f, bool twice) const { return static_cast<double>(side_) * f * (twice ? 2 : 1); }
  // The separator makes argument order visible: "p" and "s" give "p|s", while swapped arguments
  // would give "s|p".
  std::string Label(std::string_view prefix, const std::string& suffix) const { return std::string(prefix) + "|" + suffix; }
  // The error branch must surface as a failed call, not as a value: with side 2, limit 5 yields
  // "ok" and limit 1 yields the error.
  base::Result<std::string> Check(int limit) const {
    if (side_ > limit) return base::Error("too big");
    return std::string("ok");
  }
  const Square* Self() const { return this; }
  const Square* Null() const { return nullptr; }
  std::vector<std::string> Names() const { return {"a", "b"}; }
  std::vector<const Shape*> Shapes() const { return {this}; }
  std::map<std::string, const Square*> Index() const { return {{"me", this}}; }
  Value Any(const Value& v) const { return v; }
  std::string String() const { return "Square(" + std::to_string(side_) + ")"; }
  int Ratio() const { return 3; }

 private:
  int64_t side_;
};

// Goes through the table entry instead of the C++ method, so that argument and result conversion
// are exercised too.
CallResult Call(const Square& sq, std::string_view name, std::vector<Value> args = {}) {
  const Method* m = sq.FindMethod(name);
  EXPECT_NE(m, nullptr) << name;
  return m->call(sq, args);
}

TEST(BindTest, ParameterKindsComeFromTheSignature) {
  const Square sq(2);
  EXPECT_TRUE(sq.FindMethod("Side")->params.empty());
  EXPECT_EQ(sq.FindMethod("Scaled")->params, (std::vector<ParamKind>{ParamKind::kFloat, ParamKind::kBool}));
  EXPECT_EQ(sq.FindMethod("Label")->params, (std::vector<ParamKind>{ParamKind::kString, ParamKind::kString}));
  EXPECT_EQ(sq.FindMethod("Check")->params, (std::vector<ParamKind>{ParamKind::kInt}));
  EXPECT_EQ(sq.FindMethod("Any")->params, (std::vector<ParamKind>{ParamKind::kAny}));
  EXPECT_TRUE(sq.FindMethod("String")->is_stringer);
  EXPECT_FALSE(sq.FindMethod("Label")->is_stringer);
  EXPECT_EQ(sq.FindMethod("Missing"), nullptr);
  EXPECT_EQ(sq.type_name(), "*geo.Square");
}

TEST(BindTest, ArgumentsAndResultsConvert) {
  const Square sq(2);
  EXPECT_EQ(Call(sq, "Side")->AsInt(), 2);
  EXPECT_EQ(Call(sq, "Ratio")->kind(), Kind::kInt);
  // Side 2 times 1.5 is 3.0, and the true flag doubles it to 6.0, so both arguments must arrive
  // converted and in order.
  EXPECT_EQ(Call(sq, "Scaled", {Value::Float(1.5), Value::Bool(true)})->AsFloat(), 6.0);
  EXPECT_EQ(Call(sq, "Label", {Value::StaticString("p"), Value::String("s")})->AsString(), "p|s");
  EXPECT_EQ(Call(sq, "Check", {Value::Int(5)})->AsString(), "ok");
  const CallResult failed = Call(sq, "Check", {Value::Int(1)});
  // Fatal on purpose: the next line reads error(), which has meaning only for a failed result.
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message(), "too big");
}

TEST(BindTest, ObjectsAndContainersKeepTheirGoTypes) {
  const Square sq(2);
  EXPECT_EQ(Call(sq, "Self")->AsObject(), &sq);
  const Value null = *Call(sq, "Null");
  EXPECT_EQ(null.kind(), Kind::kNil);
  EXPECT_EQ(null.StaticTypeName(), "*geo.Square") << "a typed nil pointer";
  EXPECT_EQ(Call(sq, "Names")->TypeName(), "[]string");
  const Value shapes = *Call(sq, "Shapes");
  EXPECT_EQ(shapes.TypeName(), "[]geo.Shape");
  // An element remembers two types: the static one comes from the vector's element type, the other
  // from the object actually stored.
  EXPECT_EQ(shapes.At(0).StaticTypeName(), "geo.Shape");
  EXPECT_EQ(shapes.At(0).TypeName(), "*geo.Square");
  const Value index = *Call(sq, "Index");
  EXPECT_EQ(index.TypeName(), "map[string]*geo.Square");
  EXPECT_EQ(index.Lookup("me").StaticTypeName(), "*geo.Square");
  const Value any = *Call(sq, "Any", {Value::Int(1)});
  EXPECT_EQ(any.StaticTypeName(), "interface {}") << "a Value result is Go's any";
}

TEST(BindTest, FunctionsNameTheirGoType) {
  EXPECT_EQ(MakeFunction([] { return true; }).TypeName(), "func() bool");
  EXPECT_EQ(MakeFunction([](std::string a, int64_t b) { return a + std::to_string(b); }).TypeName(),
            "func(string, int) string");
  // The result type is spelled out because base::Result<T> is what maps to Go's pair of a value
  // and an error.
  EXPECT_EQ(MakeFunction([](Value v) -> base::Result<std::vector<double>> { return std::vector<double>{}; }).TypeName(),
            "func(interface {}) ([]float64, error)");
  const Value add = MakeFunction([](int64_t a, int64_t b) { return a + b; });
  const Value args[] = {Value::Int(2), Value::Int(3)};
  EXPECT_EQ(add.AsFunc().Call(args)->AsInt(), 5);
}

}  // namespace
}  // namespace gotemplate
