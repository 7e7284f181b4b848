#include "gosyntax/printer.h"

#include <gtest/gtest.h>

#include <string>

#include "gosyntax/parser.h"

namespace gosyntax {
namespace {

std::string Printed(const std::string& src) {
  FileSet fset;
  base::Result<Expr*> x = ParseExpr(fset, src);
  if (!x.ok()) return "error: " + x.error().message();
  return PrintExpr(*x);
}

// Expected texts are what go/printer prints for the same expression parsed
// by go/parser, printed against an empty file set.
TEST(PrinterTest, CompositeLiterals) {
  struct Case {
    std::string src, want;
  } cases[] = {
      {"[]*gdnative.SignalArgument{gdnative.NewSignalArgument(\"a\",1),&x}",
       "[]*gdnative.SignalArgument{gdnative.NewSignalArgument(\"a\", 1), &x}"},
      {"gdnative.Signal{Name:\"hit\",Args:[]*gdnative.SignalArgument{},DefaultArgs:[]*gdnative.Variant{}}",
       "gdnative.Signal{Name: \"hit\", Args: []*gdnative.SignalArgument{}, DefaultArgs: []*gdnative.Variant{}}"},
      {"map[string]int{\"a\":1,\n\"b\":2,\n}", "map[string]int{\"a\": 1, \"b\": 2}"},  // no trailing comma
      {"[]T{{1,2},{3}}", "[]T{{1, 2}, {3}}"},
      {"&T{k:v}", "&T{k: v}"},
      {"[...]int{1,2}", "[...]int{1, 2}"},
      {"struct{a int}{1}", "struct{ a int }{1}"},
      {"Map[K,V]{}", "Map[K, V]{}"},
      {"[]T{ /* c */ a, // d\n b}", "[]T{a, b}"},  // comments are left out
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.src), c.want) << c.src;
}

TEST(PrinterTest, OperatorSpacingFollowsPrecedence) {
  struct Case {
    std::string src, want;
  } cases[] = {
      {"a+b*c", "a + b*c"},        {"a+b-c", "a + b - c"},      {"a*b+c*d", "a*b + c*d"},
      {"(a+b)*c", "(a + b) * c"},  {"f(a+b,c)", "f(a+b, c)"},   {"f(a+b)", "f(a + b)"},
      {"x[i+1:j]", "x[i+1 : j]"},  {"x[1:2]", "x[1:2]"},        {"a - -b", "a - -b"},
      {"x / *p", "x / *p"},        {"a &^ b", "a &^ b"},        {"!x && y || z", "!x && y || z"},
      {"1 .String()", "1 .String()"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.src), c.want) << c.src;
}

TEST(PrinterTest, Types) {
  struct Case {
    std::string src, want;
  } cases[] = {
      {"func(a,b int)(int,error)", "func(a, b int) (int, error)"},
      {"chan<- int", "chan<- int"},
      {"<-chan int", "<-chan int"},
      {"chan (<-chan int)", "chan (<-chan int)"},
      {"map[K]V", "map[K]V"},
      {"interface{M()}", "interface{ M() }"},
      {"struct{}", "struct{}"},
      {"*[]int", "*[]int"},
      {"[N]T", "[N]T"},
      {"List[T]", "List[T]"},
      {"x.(type)", "x.(type)"},
      {"f(xs...)", "f(xs...)"},
      // A single unnamed result loses its parentheses, as gofmt prints it,
      // even where the text then no longer parses (an instance V[1] as a
      // bare result).
      {"func(a string) (V [1])", "func(a string) V[1]"},
      // Forms go/printer spreads over lines stay on one.
      {"struct{a int; b string}", "struct { a int; b string }"},
      {"struct{a int `json:\"a\"`}", "struct { a int `json:\"a\"` }"},
      {"interface{ M(); N() int }", "interface { M(); N() int }"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.src), c.want) << c.src;
}

TEST(PrinterTest, FunctionLiteralBodiesStayOnOneLine) {
  struct Case {
    std::string src, want;
  } cases[] = {
      {"func(x int) int { return x }", "func(x int) int { return x }"},
      {"func() {}", "func() {}"},
      {"func() { a := 1\n b(a)\n }", "func() { a := 1; b(a) }"},
      {"func() { if (x) { y() } else if z { w() } }", "func() { if x { y() } else if z { w() } }"},
      {"func() { switch x { case 1: a(); b()\n case 2:\n default: c() } }",
       "func() { switch x { case 1: a(); b(); case 2:; default: c() } }"},
      {"func() { for i := 0; i < n; i++ { } }", "func() { for i := 0; i < n; i++ {} }"},
      {"func() { for k, v := range m { _ = k; _ = v } }", "func() { for k, v := range m { _ = k; _ = v } }"},
      {"func() { L: for { break L } }", "func() { L: for { break L } }"},
      {"func() { var ( a = 1; b int ); type T[P any] struct{} }",
       "func() { var ( a = 1; b int ); type T[P any] struct{} }"},
      {"func() { select { case v := <-c: _ = v; default: } }", "func() { select { case v := <-c: _ = v; default: } }"},
  };
  for (const Case& c : cases) EXPECT_EQ(Printed(c.src), c.want) << c.src;
}

TEST(PrinterTest, PrintedBodiesParseBack) {
  // Whatever the layout, the text must be Go that parses to the same form.
  for (const char* src : {"func() { switch x { case 1: a(); case 2: } }", "func() { L: }",
                          "func() { defer f(); go g(); ch <- 1; x++ }",
                          "func() { switch t := x.(type) { case int, string: } }"}) {
    std::string once = Printed(src);
    EXPECT_EQ(Printed(once), once) << src;
  }
}

// Inputs the fuzzer found (fuzz/gosyntax), kept as cases.
TEST(PrinterTest, FuzzFindings) {
  // An array length in a type declaration is parsed without expression
  // checks, so it may hold a type; it prints as written.
  FileSet fset;
  auto file = ParseFile(fset, "x.go", "package t3goto\ntype\tb[k]s\ntype\tb[N8gosyntax1R|opPa|[op]Pa|oeEk]s\n");
  ASSERT_TRUE(file.ok()) << file.error().message();
  auto* spec = As<TypeSpec>(As<GenDecl>((*file)->Decls[1])->Specs[0]);
  EXPECT_EQ(PrintExpr(spec->Type), "[N8gosyntax1R | opPa | [op]Pa | oeEk]s");
}

}  // namespace
}  // namespace gosyntax
