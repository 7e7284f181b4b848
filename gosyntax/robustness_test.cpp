// Hostile and pathological input: deep nesting of every kind, long chains,
// invalid bytes. Each must end in a tree or an error, never in a crash, and
// trees of any depth must print, dump and walk.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "gosyntax/dump.h"
#include "gosyntax/parser.h"
#include "gosyntax/printer.h"
#include "gosyntax/walk.h"

namespace gosyntax {
namespace {

using namespace std::string_literals;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  out.reserve(s.size() * n);
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string Cat(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& part : parts) out += part;
  return out;
}

// Returns an empty string when the source parses, so a `want` of "" in the tables below means
// success. The file set ends with this call, so only the message text leaves it.
std::string ErrorOf(const std::string& src) {
  FileSet fset;
  auto file = ParseFile(fset, "x.go", src);
  return file.ok() ? "" : file.error().message();
}

// Each source repeats its construct 110000 times, well past the limit, and only the message is
// matched, not the position. The exact edge and the columns are left to the next test.
TEST(RobustnessTest, NestingBeyondTheLimitIsAnError) {
  const std::string deep = "exceeded max nesting depth";
  struct Case {
    const char* what;
    std::string src;
  } cases[] = {
      {"slice types", Cat({"package p\nvar x ", Repeat("[]", 110000), "int\n"})},
      {"unary operators", Cat({"package p\nvar x = ", Repeat("!", 110000), "x\n"})},
      {"blocks", Cat({"package p\nfunc f() ", Repeat("{", 110000), Repeat("}", 110000), "\n"})},
      {"else if chains", Cat({"package p\nfunc f() { ", Repeat("if a {} else ", 110000), "{} }\n"})},
      {"selectors", Cat({"package p\nvar x = a", Repeat(".b", 110000), "\n"})},
      {"binary operators", Cat({"package p\nvar x = 1", Repeat("+1", 110000), "\n"})},
      {"untyped literals", Cat({"package p\nvar x = T", Repeat("{", 110000), Repeat("}", 110000), "\n"})},
  };
  for (const Case& c : cases) EXPECT_NE(ErrorOf(c.src).find(deep), std::string::npos) << c.what;
}

// At the edge of Go's nesting limit the error, and where it stands, depend
// on exactly which constructs count a level; the messages are go/parser's.
TEST(RobustnessTest, NestingErrorsStandWhereGoPutsThem) {
  auto var = [](const std::string& expr) { return "package p\nvar v = " + expr + "\n"; };
  const std::string deep = ": exceeded max nesting depth";
  struct Case {
    std::string src, want;
  } cases[] = {
      {var(Repeat("f(", 49999) + "x" + Repeat(")", 49999)), ""},
      {var(Repeat("f(", 50000) + "x" + Repeat(")", 50000)), "x.go:2:100009" + deep},
      {var(Repeat("f(a.b, ", 49998) + "c" + Repeat(")", 49998)), ""},
      {var(Repeat("f(a.b, ", 49999) + "c" + Repeat(")", 49999)), "x.go:2:350000" + deep},
      {var(Repeat("f(\"s\", ", 50000) + "\"t\"" + Repeat(")", 50000)), "x.go:2:350004" + deep},
      {var(Repeat("a[", 50000) + "0" + Repeat("]", 50000)), "x.go:2:100009" + deep},
      {var(Repeat("func() { f(", 25000) + Repeat(")}", 25000)), "x.go:2:275010" + deep},
      {var(Repeat("func() { f(", 25001) + Repeat(")}", 25001)), "x.go:2:275009" + deep},
      {var("a" + Repeat(" + b", 99998)), ""},
      {var("a" + Repeat(" + b", 99999)), "x.go:2:400006" + deep},
      {var("f" + Repeat("(x)", 99998)), "x.go:2:300003" + deep},
  };
  // The label is cut to 40 characters because the sources run to hundreds of thousands.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.src), c.want) << c.src.substr(0, 40);
}

// The depths, 30000 operators and 10000 slice types, stay below the nesting limit, so parsing must
// succeed and the printer, walker and dumper each meet a really deep tree.
TEST(RobustnessTest, DeepTreesPrintDumpAndWalk) {
  FileSet fset;
  std::string src = "package p\nvar x = 1";
  src.append(Repeat("+1", 30000)).append("\nvar y = ").append(Repeat("[]", 10000)).append("int{}\n");
  auto file = ParseFile(fset, "x.go", src);
  ASSERT_TRUE(file.ok()) << file.error().message();
  auto* x = As<ValueSpec>(As<GenDecl>((*file)->Decls[0])->Specs[0]);
  // The source has no spaces around +, so the expected text also shows that spacing stays the same
  // at every depth of the chain.
  EXPECT_EQ(PrintExpr(x->Values[0]), Cat({"1", Repeat(" + 1", 30000)}));
  auto* y = As<ValueSpec>(As<GenDecl>((*file)->Decls[1])->Specs[0]);
  EXPECT_EQ(PrintExpr(y->Values[0]), Repeat("[]", 10000) + "int{}");
  size_t nodes = 0;
  // The callback counts the node and returns true so that the walk goes on into its children.
  Inspect(*file, [&](const Node*) { return ++nodes, true; });
  // A lower bound: x alone has 30000 operators and 30001 literals, and y adds 10000 slice types,
  // which already makes 70001.
  EXPECT_GT(nodes, 70000u);
  EXPECT_GT(DumpNode(fset, *file).size(), 1000000u);
}

// Positions differ by kind of error: the NUL inside the raw string is reported at its own column,
// 11, but the broken rune literal at its opening quote, column 9. A byte order mark is accepted as
// the first thing in the file and refused later on. The NUL case needs the s suffix, as a plain
// literal would end at the NUL when converted to std::string.
TEST(RobustnessTest, BadBytesAreErrors) {
  struct Case {
    std::string src, want;
  } cases[] = {
      {"package p\nvar s = `a\0b`\n"s, "x.go:2:11: illegal character NUL"},
      {"package p\nvar s = 'a\xc3'\n", "x.go:2:9: illegal rune literal"},
      {"package p\n// \xed\xa0\x80 surrogate\n", "x.go:2:4: illegal UTF-8 encoding"},
      {"package p\nvar \xef\xbb\xbfx int\n", "x.go:2:5: illegal byte order mark"},
      {"\xef\xbb\xbfpackage p\n", ""},
      {"package p\nvar x = \xe2\x82\xac\n", "x.go:2:9: illegal character U+20AC '\xe2\x82\xac'"},
      {"package p\n/*", "x.go:2:1: comment not terminated"},
      {"package p\nvar s = \"\\", "x.go:2:9: string literal not terminated"},
      {"\xff", "x.go:1:1: illegal UTF-8 encoding"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.src), c.want) << c.src;
}

}  // namespace
}  // namespace gosyntax
