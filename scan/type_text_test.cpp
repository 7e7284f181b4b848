/*
 * Checks type texts by parsing Go expressions and comparing what ParseDefault and the functions
 * for single forms render. The main table renders each node under two fallbacks, so a difference
 * between its two columns shows where the caller's fallback gets through.
 */
#include "scan/type_text.h"

#include <gtest/gtest.h>

#include "gosyntax/parser.h"

namespace quillon::scan {
namespace {

class TypeTextTest : public ::testing::Test {
 protected:
  const gosyntax::Expr* Type(const std::string& source) {
    base::Result<gosyntax::Expr*> expr = gosyntax::ParseExpr(fset_, source);
    // EXPECT does not leave the function, so after a failed parse the test goes on with a null
    // node, which ParseDefault renders as the fallback.
    EXPECT_TRUE(expr.ok()) << source;
    return expr.ok() ? *expr : nullptr;
  }
  gosyntax::FileSet fset_;
};

// The parameter column uses an empty fallback, the result column gdnative.Variant. A bare
// interface{} shows exactly these two, while []interface{} gives ArrayType[ArrayType[]] in both,
// because an array hands its element a fallback of its own.
TEST_F(TypeTextTest, ParameterAndResultTexts) {
  struct Case {
    std::string source, as_param, as_result;
  } cases[] = {
      {"int", "int", "int"},
      {"gdnative.Real", "gdnative.Real", "gdnative.Real"},
      {"*godot.Node2D", "*godot.Node2D", "*godot.Node2D"},
      {"**Player", "**Player", "**Player"},
      {"[]byte", "ArrayType[byte]", "ArrayType[byte]"},
      {"[3]gdnative.Vector2", "ArrayType[gdnative.Vector2]", "ArrayType[gdnative.Vector2]"},
      {"[n*2]int", "ArrayType[int]", "ArrayType[int]"},
      {"[]*Enemy", "ArrayType[*Enemy]", "ArrayType[*Enemy]"},
      {"*[]int", "*ArrayType[int]", "*ArrayType[int]"},
      {"[][]string", "ArrayType[ArrayType[string]]", "ArrayType[ArrayType[string]]"},
      {"map[string]int", "MapType[string]int", "MapType[string]int"},
      {"map[string][]int", "MapType[string]ArrayType[int]", "MapType[string]ArrayType[int]"},
      {"map[[2]int]string", "MapType[ArrayType[int]]string", "MapType[ArrayType[int]]string"},
      {"map[string]interface{}", "MapType[string]gdnative.Pointer", "MapType[string]gdnative.Pointer"},
      {"map[string]func()", "MapType[string]gdnative.Pointer", "MapType[string]gdnative.Pointer"},
      {"map[chan int]map[int]*T", "MapType[gdnative.Pointer]MapType[int]*T", "MapType[gdnative.Pointer]MapType[int]*T"},
      {"(float32)", "float32", "float32"},
      {"(interface{})", "gdnative.Pointer", "gdnative.Pointer"},
      {"(func())", "gdnative.Pointer", "gdnative.Pointer"},
      {"*struct{}", "*gdnative.Pointer", "*gdnative.Pointer"},
      {"*interface{}", "*gdnative.Pointer", "*gdnative.Pointer"},
      {"[]interface{}", "ArrayType[ArrayType[]]", "ArrayType[ArrayType[]]"},
      {"[][]chan int", "ArrayType[ArrayType[ArrayType[]]]", "ArrayType[ArrayType[ArrayType[]]]"},
      {"interface{}", "", "gdnative.Variant"},
      {"func()", "", "gdnative.Variant"},
      {"chan int", "", "gdnative.Variant"},
      {"struct{ x int }", "", "gdnative.Variant"},
      {"g.List[int]", "", "gdnative.Variant"},     // an instantiated generic type is not covered
      {"alias.Node", "alias.Node", "alias.Node"},  // qualifiers kept as written
  };
  for (const Case& c : cases) {
    const gosyntax::Expr* type = Type(c.source);
    EXPECT_EQ(ParseDefault(type, ""), c.as_param) << c.source;
    EXPECT_EQ(ParseDefault(type, "gdnative.Variant"), c.as_result) << c.source;
  }
}

TEST_F(TypeTextTest, NoNodeGivesTheFallback) {
  EXPECT_EQ(ParseDefault(nullptr, ""), "");
  EXPECT_EQ(ParseDefault(nullptr, "gdnative.Variant"), "gdnative.Variant");
}

TEST_F(TypeTextTest, ArrayLengthIsNotLookedAt) {
  // Go allows the length ... only in a composite literal, so the array type is taken out of a
  // parsed literal.
  auto* literal = gosyntax::As<gosyntax::CompositeLit>(Type("[...]int{1, 2}"));
  ASSERT_NE(literal, nullptr);
  EXPECT_EQ(ParseDefault(literal->Type, ""), "ArrayType[int]");
}

// Each form wraps an unsupported type, so the expected texts also show which fallback it passes
// inwards.
TEST_F(TypeTextTest, CompoundFormsMatchParseDefault) {
  auto* star = gosyntax::As<gosyntax::StarExpr>(Type("*struct{}"));
  auto* paren = gosyntax::As<gosyntax::ParenExpr>(Type("(chan int)"));
  auto* array = gosyntax::As<gosyntax::ArrayType>(Type("[4]func()"));
  auto* map = gosyntax::As<gosyntax::MapType>(Type("map[func()]int"));
  ASSERT_TRUE(star && paren && array && map);
  EXPECT_EQ(ParseStarExpr(star), "*gdnative.Pointer");
  EXPECT_EQ(ParseParenExpr(paren), "gdnative.Pointer");
  EXPECT_EQ(ParseArray(array), "ArrayType[ArrayType[]]");
  EXPECT_EQ(ParseMap(map), "MapType[gdnative.Pointer]int");
}

// Every array leaves its closing bracket waiting on the step stack, so 2500 of them pile up and
// the stack must move to the heap.
TEST_F(TypeTextTest, DeepNestingNeedsNoRecursion) {
  // Must be even: half of the levels are then arrays, and kDepth / 2 brackets close them.
  constexpr int kDepth = 5000;
  std::string source;
  std::string expected;
  for (int i = 0; i < kDepth; ++i) {
    // Even levels add a pointer and odd ones a slice: a depth of 4 gives *[]*[]int, expected as
    // *ArrayType[*ArrayType[int]].
    source += i % 2 ? "[]" : "*";
    expected += i % 2 ? "ArrayType[" : "*";
  }
  source += "int";
  expected += "int";
  for (int i = 0; i < kDepth / 2; ++i) expected += "]";
  EXPECT_EQ(ParseDefault(Type(source), ""), expected);

  // Deep on both sides of a map: the walk goes deep, comes back up and
  // goes deep again.
  EXPECT_EQ(ParseDefault(Type("map[" + source + "]" + source), ""), "MapType[" + expected + "]" + expected);
}

}  // namespace
}  // namespace quillon::scan
