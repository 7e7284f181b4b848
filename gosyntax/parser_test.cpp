#include "gosyntax/parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gosyntax/walk.h"

namespace gosyntax {
namespace {

// Joins the comments of a group with "|", so the expected strings show where one comment ends and
// the next begins. A null group gives "-", which keeps "no comment attached" apart from any real
// text, since comment text starts with its own marker.
std::string Texts(const CommentGroup* group) {
  if (group == nullptr) return "-";
  std::string out;
  for (const Comment* c : group->List) {
    if (!out.empty()) out += "|";
    out += c->Text();
  }
  return out;
}

// The parse error of `src` in a file named x.go, or "" when it parses.
std::string ErrorOf(const std::string& src) {
  // The tree dies with this local FileSet on return. That is fine here because the caller gets a
  // std::string of its own.
  FileSet fset;
  auto file = ParseFile(fset, "x.go", src);
  return file.ok() ? "" : file.error().message();
}

// Covers where a doc comment lands: on the declaration when there are no parentheses, on the spec
// when it stands inside them.
TEST(ParserTest, DocCommentsOfDeclarations) {
  const std::string src =
      "// Package p doc.\n"
      "package p\n"
      "\n"
      "// detached\n"
      "\n"
      "// F doc\n"
      "// second line\n"
      "func F() {}\n"
      "\n"
      "/* T doc */\n"
      "type T struct{}\n"
      "\n"
      "// group doc\n"
      "type (\n"
      "\t// A doc\n"
      "\tA int // A line\n"
      "\tB int\n"
      ")\n"
      "\n"
      "var v = 1 // v line\n";
  FileSet fset;
  auto file = ParseFile(fset, "x.go", src);
  ASSERT_TRUE(file.ok()) << file.error().message();
  File* f = *file;
  EXPECT_EQ(Texts(f->Doc), "// Package p doc.");
  // An ASSERT, not an EXPECT, because the indexing below would run past the end if a declaration
  // were lost.
  ASSERT_EQ(f->Decls.size(), 4u);
  auto* fn = As<FuncDecl>(f->Decls[0]);
  // As gives null when the node is of another kind, so this also checks that the first declaration
  // is a function.
  ASSERT_NE(fn, nullptr);
  EXPECT_EQ(Texts(fn->Doc), "// F doc|// second line");
  auto* t = As<GenDecl>(f->Decls[1]);
  EXPECT_EQ(Texts(t->Doc), "/* T doc */");
  EXPECT_EQ(Texts(As<TypeSpec>(t->Specs[0])->Doc), "-");  // a spec outside parentheses has none
  auto* group = As<GenDecl>(f->Decls[2]);
  EXPECT_EQ(Texts(group->Doc), "// group doc");
  // A set Lparen marks the parenthesized form.
  EXPECT_NE(group->Lparen, kNoPos);
  auto* a = As<TypeSpec>(group->Specs[0]);
  EXPECT_EQ(Texts(a->Doc), "// A doc");
  EXPECT_EQ(Texts(a->Comment), "// A line");
  // "// A line" sits directly above B, yet it belongs to A's line and must not become B's doc.
  EXPECT_EQ(Texts(As<TypeSpec>(group->Specs[1])->Doc), "-");
  auto* v = As<ValueSpec>(As<GenDecl>(f->Decls[3])->Specs[0]);
  // The line comment is attached to the ValueSpec, even though the declaration has no parentheses.
  EXPECT_EQ(Texts(v->Comment), "// v line");
  // Every group is in the file's list, the detached one too.
  std::vector<std::string> all;
  for (const CommentGroup* g : f->Comments) all.push_back(Texts(g));
  EXPECT_EQ(all, (std::vector<std::string>{"// Package p doc.", "// detached", "// F doc|// second line",
                                           "/* T doc */", "// group doc", "// A doc", "// A line", "// v line"}));
}

TEST(ParserTest, FieldDocTagAndLineComment) {
  const std::string src =
      "package p\n"
      "type S struct {\n"
      "\t// a doc\n"
      "\ta, b int `json:\"a\"` // a line\n"
      "\n"
      "\t// not doc: blank line below\n"
      "\n"
      "\tc string /* c line */\n"
      "\tgodot.Node\n"
      "\t*Embedded \"tag\"\n"
      "}\n";
  FileSet fset;
  auto file = ParseFile(fset, "x.go", src);
  ASSERT_TRUE(file.ok()) << file.error().message();
  auto* spec = As<TypeSpec>(As<GenDecl>((*file)->Decls[0])->Specs[0]);
  auto* st = As<StructType>(spec->Type);
  ASSERT_NE(st, nullptr);
  const List<Field>& fields = st->Fields->List;
  // "a, b int" is one field with two names, so the struct has four fields: a and b together, c,
  // and the two embedded types.
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(Texts(fields[0]->Doc), "// a doc");
  ASSERT_EQ(fields[0]->Names.size(), 2u);
  EXPECT_EQ(fields[0]->Names[1]->Name(), "b");
  // The tag value is the literal as written, quotes included. A reader of tags has to unquote it
  // first.
  EXPECT_EQ(fields[0]->Tag->Value(), "`json:\"a\"`");
  EXPECT_EQ(Texts(fields[0]->Comment), "// a line");
  // The blank line after the comment detaches it, so c has no doc although a comment precedes it.
  EXPECT_EQ(Texts(fields[1]->Doc), "-");
  EXPECT_EQ(Texts(fields[1]->Comment), "/* c line */");
  auto* sel = As<SelectorExpr>(fields[2]->Type);
  ASSERT_NE(sel, nullptr);
  EXPECT_EQ(As<Ident>(sel->X)->Name(), "godot");
  EXPECT_EQ(sel->Sel->Name(), "Node");
  // An embedded field has an empty Names list, so code that takes Names[0] must check for that
  // first.
  EXPECT_TRUE(fields[2]->Names.empty());
  EXPECT_NE(As<StarExpr>(fields[3]->Type), nullptr);
  EXPECT_EQ(fields[3]->Tag->Value(), "\"tag\"");
}

TEST(ParserTest, CommentGroups) {
  // Adjacent lines group; a blank line or a token ends a group; a comment
  // on a token's line is a line comment only if nothing follows on it.
  const std::string src =
      "package p\n"
      "// a\n"
      "/* b */ // c\n"
      "\n"
      "// d\n"
      "var x = 1 /* e */ + 2 // f\n"
      "// g\n";
  FileSet fset;
  auto file = ParseFile(fset, "x.go", src);
  ASSERT_TRUE(file.ok()) << file.error().message();
  std::vector<std::string> all;
  for (const CommentGroup* g : (*file)->Comments) all.push_back(Texts(g));
  EXPECT_EQ(all, (std::vector<std::string>{"// a|/* b */|// c", "// d", "/* e */", "// f", "// g"}));
  auto* decl = As<GenDecl>((*file)->Decls[0]);
  EXPECT_EQ(Texts(decl->Doc), "// d");
  EXPECT_EQ(Texts(As<ValueSpec>(decl->Specs[0])->Comment), "// f");
}

// The comment groups of `src` in braces, then each declaration's doc
// comment, and each value spec's and field's first name (or "_"), doc and
// line comment.
std::string CommentListing(const std::string& src) {
  FileSet fset;
  auto file = ParseFile(fset, "x.go", src);
  if (!file.ok()) return file.error().message();
  std::string out;
  for (const CommentGroup* g : (*file)->Comments) out += "{" + Texts(g) + "}";
  Inspect(*file, [&](const Node* n) {
    const List<Ident>* names = nullptr;
    const CommentGroup *doc = nullptr, *line = nullptr;
    if (auto* d = As<GenDecl>(n)) {
      out += " decl:" + Texts(d->Doc);
      // Returning true lets the walk go on into the specs, which therefore print after their
      // declaration.
      return true;
    }
    if (auto* v = As<ValueSpec>(n)) {
      names = &v->Names, doc = v->Doc, line = v->Comment;
    } else if (auto* f = As<Field>(n)) {
      names = &f->Names, doc = f->Doc, line = f->Comment;
    } else {
      return true;
    }
    // Fields without names, such as the "~int" element of an interface, print as "_".
    out += " " + (names->empty() ? std::string("_") : std::string((*names)[0]->Name()));
    out += ":" + Texts(doc) + ":" + Texts(line);
    return true;
  });
  return out;
}

TEST(ParserTest, CommentsAfterATokenThatEndsAStatement) {
  // Where a semicolon is due and a line ends before the next token,
  // go/scanner delivers the comments up to the line's end, then the
  // semicolon at that newline, then the rest; groups, doc and line
  // comments are go/parser's.
  struct Case {
    std::string src, want;
  } cases[] = {
      // A comment over lines ends the group, the line comment; one after it
      // on its last line follows the semicolon and starts a group of its
      // own, here the next declaration's doc.
      {"var x = 1 /* a\n b */ /* c */\nvar y = 2\n",
       "{/* a\n b */}{/* c */} decl:- x:-:/* a\n b */ decl:/* c */ y:-:-"},
      // The next token on the comment's last line: still the line comment.
      {"var x = 1 /* a\n b */ var y = 2\n", "{/* a\n b */} decl:- x:-:/* a\n b */ decl:- y:-:-"},
      {"var x = 1 // a\n// b\nvar y = 2\n", "{// a}{// b} decl:- x:-:// a decl:// b y:-:-"},
      {"var x = 1 /* a */ // b\n\n// c\nvar y = 2\n", "{/* a */|// b}{// c} decl:- x:-:/* a */|// b decl:// c y:-:-"},
      {"var x = 1 /* a */ /* b */\n\n// c\nvar y = 2\n",
       "{/* a */|/* b */}{// c} decl:- x:-:/* a */|/* b */ decl:// c y:-:-"},
      {"var x = 1 /* a */ /* b\n */ /* c */ // d\n/* e */\nvar y = 2\n",
       "{/* a */|/* b\n */}{/* c */|// d|/* e */} decl:- x:-:/* a */|/* b\n */ decl:/* c */|// d|/* e */ y:-:-"},
      // At the end of the file.
      {"var x = 1 /* a */", "{/* a */} decl:- x:-:/* a */"},
      {"var x = 1 // a", "{// a} decl:- x:-:// a"},
      // After ) and }, in struct and interface types.
      {"var x = f() /* a */ /* b */\n/* c */\nvar y = 2\n",
       "{/* a */|/* b */}{/* c */} decl:- x:-:/* a */|/* b */ decl:/* c */ y:-:-"},
      {"type T struct {\n\tx int /* a\n */ /* b */\n\ty int // c\n\tz struct{} /* d */ // e\n}\n",
       "{/* a\n */}{/* b */}{// c}{/* d */|// e} decl:- x:-:/* a\n */ y:/* b */:// c z:-:/* d */|// e"},
      {"type I interface {\n\tM() /* a */ // b\n\t~int /* c\n */\n}\n",
       "{/* a */|// b}{/* c\n */} decl:- M:-:/* a */|// b _:-:/* c\n */"},
      // After return, break and ++, then the next statement's line.
      {"func f() {\n\treturn /* a */ // b\n}\n"
       "func g() {\n\tfor {\n\t\tbreak /* a\n */\n\t}\n\ti++ /* c */\n\t// d\n}\n",
       "{/* a */|// b}{/* a\n */}{/* c */}{// d}"},
      // A token after the comments on their line: no semicolon between.
      {"var x = 1 /* a */ + 2 // b\n", "{/* a */}{// b} decl:- x:-:// b"},
      {"var x = 1 /* a */ ; var y = 2 // b\n", "{/* a */}{// b} decl:- x:-:- decl:- y:-:// b"},
  };
  for (const Case& c : cases) EXPECT_EQ(CommentListing("package p\n" + c.src), c.want) << c.src;
}

// Covers the spots where "[" is ambiguous. "A [N]int" must be an array type, while "P[T *int,]"
// must be a type parameter list: the trailing comma rules out reading "T *int" as an array length.
TEST(ParserTest, Generics) {
  const std::string src =
      "package p\n"
      "type Number interface { ~int | ~float64 }\n"
      "type List[T any] struct { next *List[T]; val T }\n"
      "type Pair[K comparable, V any] struct{}\n"
      "type A [N]int\n"
      "type P[T *int,] struct{}\n"
      "func Map[T, U any](s []T, f func(T) U) []U { return nil }\n"
      "var _ = Map[int, string]\n";
  FileSet fset;
  auto file = ParseFile(fset, "x.go", src);
  ASSERT_TRUE(file.ok()) << file.error().message();
  const List<Decl>& d = (*file)->Decls;
  auto* list = As<TypeSpec>(As<GenDecl>(d[1])->Specs[0]);
  ASSERT_NE(list->TypeParams, nullptr);
  EXPECT_EQ(list->TypeParams->NumFields(), 1u);
  EXPECT_EQ(As<TypeSpec>(As<GenDecl>(d[2])->Specs[0])->TypeParams->NumFields(), 2u);
  auto* array = As<TypeSpec>(As<GenDecl>(d[3])->Specs[0]);
  EXPECT_EQ(array->TypeParams, nullptr);
  EXPECT_NE(As<ArrayType>(array->Type), nullptr);
  EXPECT_NE(As<TypeSpec>(As<GenDecl>(d[4])->Specs[0])->TypeParams, nullptr);
  auto* map = As<FuncDecl>(d[5]);
  // NumFields counts names, not Field nodes: "T, U any" is a single entry but gives 2.
  EXPECT_EQ(map->Type->TypeParams->NumFields(), 2u);
  auto* inst = As<ValueSpec>(As<GenDecl>(d[6])->Specs[0]);
  // Two or more type arguments give an IndexListExpr; a single one would be an ordinary index
  // expression.
  EXPECT_NE(As<IndexListExpr>(inst->Values[0]), nullptr);
}

TEST(ParserTest, Errors) {
  struct Case {
    std::string src, want;
  } cases[] = {
      {"", "x.go:1:1: expected 'package', found 'EOF'"},
      {"package p\nfunc f() {\n\tx := 1 +\n}\n", "x.go:4:1: expected operand, found '}'"},
      {"package p\nvar x = f(a,\n", "x.go:2:14: expected ')', found 'EOF'"},
      {"package p\nvar x = f(a\n", "x.go:2:12: missing ',' before newline in argument list"},
      {"package p\nfunc f() {\n\tif x {\n}\n", "x.go:4:3: expected '}', found 'EOF'"},
      {"package p\nvar x\n", "x.go:2:6: expected type, found newline"},
      {"package p\nfunc f() { s[1:2:] }\n", "x.go:2:17: final index required in 3-index slice"},
      {"package p\nfunc f() { go f }\n", "x.go:2:16: expression in go must be function call"},
      {"package p\nfunc f() { defer (f()) }\n", "x.go:2:18: expression in defer must not be parenthesized"},
      {"package p\nfunc f() { if var x = 1; x {} }\n", "x.go:2:19: var declaration not allowed in if initializer"},
      // Imports.
      {"package p\nimport 42\n", "x.go:2:8: import path must be a string"},
      {"package p\nimport\n", "x.go:2:8: missing import path"},
      {"package p\nvar x int\nimport \"fmt\"\n", "x.go:3:1: imports must appear before other declarations"},
      // Embedded fields.
      {"package p\ntype T struct { (S) }\n", "x.go:2:17: cannot parenthesize embedded type"},
      {"package p\ntype T struct { *(S) }\n", "x.go:2:18: cannot parenthesize embedded type"},
      {"package p\ntype T struct { *[]int }\n", "x.go:2:18: expected 'IDENT', found '['"},
      {"package p\ntype T[P any] struct { a [P,]int; b T[P,] }\n", "x.go:2:28: unexpected comma; expecting ]"},
      // Parameter lists: the error at the leftmost parameter at fault, or
      // at the ']' for a missing constraint.
      {"package p\nfunc f[P, Q any, R]() {}\n", "x.go:2:19: missing type constraint"},
      {"package p\nfunc f[*int]() {}\n", "x.go:2:8: missing type parameter name or invalid array length"},
      {"package p\nfunc f[P any, *int]() {}\n", "x.go:2:15: missing type parameter name"},
      {"package p\nfunc f(a int, b) {}\n", "x.go:2:15: mixed named and unnamed parameters"},
      {"package p\nfunc f(a, b int, []int) {}\n", "x.go:2:18: mixed named and unnamed parameters"},
      // A semicolon inserted before comments sits at the newline after them.
      {"package p\nfunc f() {\n\tif x // c\n\t{}\n}\n", "x.go:3:11: unexpected newline, expecting { after if clause"},
      {"package p\nfunc f() {\n\tif x /* c */ /* d\n */ {}\n}\n",
       "x.go:3:19: unexpected newline, expecting { after if clause"},
      {"package p\nvar x = f(a /* c */", "x.go:2:20: missing ',' before newline in argument list"},
      {"package p\nvar x = \u201cs\u201d\n", "x.go:2:9: curly quotation mark '\u201c' (use neutral '\"')"},
      {"package p\nfunc (r T) m[P any]() {}\n", "x.go:2:13: method must have no type parameters"},
      {"package p\nvar s = \"\\q\"\n", "x.go:2:11: unknown escape sequence"},
      {"package p\nfunc f() {\n\tfor a, b, c := range x {}\n}\n", "x.go:3:12: expected at most 2 expressions"},
      {"package p\nfunc f() { if x := 1 {} }\n", "x.go:2:15: expected boolean expression, found assignment (missing parentheses around composite literal?)"},
      {std::string("package p\n\0", 11), "x.go:2:1: illegal character NUL"},
      {"package p\nvar s = \"\xff\"\n", "x.go:2:10: illegal UTF-8 encoding"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.src), c.want) << c.src;
}

// What the parser leaves to the type checker: constants without values,
// any string as an import path, types where expressions go and other left
// sides of :=.
TEST(ParserTest, AcceptsWhatTheTypeCheckerRefuses) {
  for (const char* src : {
           "package p\nconst c int\n",
           "package p\nimport \"a b\"\n",
           "package p\nimport \"\"\n",
           "package p\nfunc f() { a.b := 1; [...]int{}.x(); _ = [...]int; _ = int + 1 }\n",
           "package p\nfunc f() { switch x.(type) { case 1, f(): } }\n",
           "package p\ntype T[P] int\n",
       }) {
    EXPECT_EQ(ErrorOf(src), "") << src;
  }
}

TEST(ParserTest, DeepNestingFailsCleanly) {
  std::string parens = "package p\nvar x = " + std::string(200000, '(') + "1" + std::string(200000, ')') + "\n";
  EXPECT_EQ(ErrorOf(parens).substr(0, 8), "x.go:2:1");
  EXPECT_NE(ErrorOf(parens).find("exceeded max nesting depth"), std::string::npos);
  std::string braces = "package p\nvar x = T" + std::string(150000, '{') + std::string(150000, '}') + "\n";
  EXPECT_NE(ErrorOf(braces).find("exceeded max nesting depth"), std::string::npos);
  // A composite literal's value counts a level, as in go/parser: the
  // 99,999th brace is one too many.
  auto literal = [](int n) {
    return "package p\nvar x = T" + std::string(n, '{') + std::string(n, '}') + "\n";
  };
  EXPECT_EQ(ErrorOf(literal(99998)), "");
  EXPECT_EQ(ErrorOf(literal(99999)), "x.go:2:100008: exceeded max nesting depth");
  // Nesting well inside the limit parses.
  std::string deep = "package p\nvar x = " + std::string(20000, '(') + "1" + std::string(20000, ')') + "\n";
  EXPECT_EQ(ErrorOf(deep), "");
}

TEST(ParserTest, PositionsAndEnds) {
  FileSet fset;
  auto file = ParseFile(fset, "x.go", "package p\n\nvar xy = f(1, \"s\")\n");
  ASSERT_TRUE(file.ok());
  auto* spec = As<ValueSpec>(As<GenDecl>((*file)->Decls[0])->Specs[0]);
  EXPECT_EQ(fset.PositionOf(PosOf(spec)).String(), "x.go:3:5");
  // An end position is one past the last character: the closing parenthesis is at column 18, so
  // the spec ends at 19. Its start, column 5, is the name xy and not the var keyword.
  EXPECT_EQ(fset.PositionOf(EndOf(spec)).String(), "x.go:3:19");
  auto* call = As<CallExpr>(spec->Values[0]);
  EXPECT_EQ(fset.PositionOf(PosOf(call->Args[1])).String(), "x.go:3:15");
}

TEST(WalkTest, InspectVisitsPreOrderInSourceOrder) {
  FileSet fset;
  auto file = ParseFile(fset, "x.go", "package p\n// d\nvar a, b = f(x), &T{k: 1}\n");
  ASSERT_TRUE(file.ok());
  std::string order;
  Inspect(*file, [&](const Node* n) {
    // Kind is read without a null check, so the callback relies on Inspect passing real nodes,
    // unlike Go's ast.Inspect, which also calls back with nil after the children.
    order.append(KindName(n->kind));
    if (auto* id = As<Ident>(n)) order.append("(").append(id->Name()).append(")");
    order.push_back(' ');
    return true;
  });
  // The doc group appears once, under its GenDecl, although it is in the file's Comments list too;
  // the walk does not visit that list separately.
  EXPECT_EQ(order,
            "File Ident(p) GenDecl CommentGroup Comment ValueSpec Ident(a) Ident(b) CallExpr Ident(f) Ident(x) "
            "UnaryExpr CompositeLit Ident(T) KeyValueExpr Ident(k) BasicLit ");
  // Returning false skips a node's children.
  int count = 0;
  Inspect(*file, [&](const Node* n) {
    ++count;
    return n->kind != Kind::GenDecl;
  });
  // The three are File, Ident(p) and GenDecl. The GenDecl is counted before its false return cuts
  // off the doc comment and spec below it.
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace gosyntax
