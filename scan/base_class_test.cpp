/*
 * Parses small struct types from source and checks which base class name the field search picks.
 */
#include "scan/base_class.h"

#include <gtest/gtest.h>

#include "gosyntax/parser.h"

namespace quillon::scan {
namespace {

TEST(BaseClassTest, FirstFieldOfAGodotQualifiedType) {
  struct Case {
    std::string type, base;
  } cases[] = {
      {"struct{ godot.Node }", "godot.Node"},
      {"struct{ x int; y float64; godot.Sprite }", "godot.Sprite"},
      {"struct{ Parent godot.Object; godot.Node2D }", "godot.Object"},  // named fields count
      {"struct{ *godot.Node }", ""},                                    // a pointer does not
      {"struct{ p *godot.Node; godot.Area }", "godot.Area"},
      {"struct{ a, b int; gdnative.Signal }", ""},
      {"struct{ Godot.Node; engine.Node }", ""},  // the qualifier exactly
      {"struct{}", ""},
  };
  // In "struct{ p *godot.Node; godot.Area }" the pointer field is passed over and the search goes
  // on to godot.Area.
  for (const Case& c : cases) {
    gosyntax::FileSet fset;
    base::Result<gosyntax::Expr*> expr = gosyntax::ParseExpr(fset, c.type);
    // Stops the test when parsing fails, because the next line reads the result's value.
    ASSERT_TRUE(expr.ok()) << c.type;
    EXPECT_EQ(GetBaseClassName(gosyntax::As<gosyntax::StructType>(*expr)), c.base) << c.type;
  }
}

}  // namespace
}  // namespace quillon::scan
