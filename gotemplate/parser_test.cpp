/*
 * Feeds template source to Parse and compares the resulting trees as text, so a case is just an
 * input and an expected string. ParseToString renders the trees through NodeString, or gives the
 * error message, and serves the cases on grammar, spacing, error texts and nesting. DumpNode
 * serves the cases where the source form hides too much, such as node kinds, byte offsets and the
 * values of numbers. Both paths give each parse a new arena and tree map, so definitions from one
 * input cannot affect another.
 */
#include "gotemplate/parser.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace gotemplate {
namespace {

// Names the parser accepts as functions in these cases; another identifier, such as nonesuch,
// fails with "function ... not defined". The constants true, false and nil parse without being
// listed. The views point at string literals, which last for the whole program.
const std::set<std::string_view> kFunctions = {"and", "call", "eq", "ge", "gt", "html", "index", "js", "le", "len",
                                               "lt", "ne", "not", "or", "print", "printf", "println", "slice",
                                               "urlquery"};

// Leaves both nesting limits at their default of 10000. The lambda captures nothing and reads only
// the constant set, so copies of the options stay valid anywhere.
ParseOptions Options() {
  ParseOptions options;
  options.has_function = [](std::string_view name) { return kFunctions.count(name) > 0; };
  return options;
}

// Every tree as "[name]" and its source form, by name; or "ERR " and the
// error message.
std::string ParseToString(std::string_view text, const ParseOptions& options = Options()) {
  // The map holds bare pointers to trees that live in the arena, so the arena has to last until
  // the printing below is done. The returned string owns its characters and needs neither.
  base::Arena arena;
  TreeMap trees;
  // The name "t" appears in the error prefix and is also the key of the top-level tree, which is
  // why an input that defines "t" itself can collide with its own surrounding text.
  const base::Status status = Parse("t", text, options, &arena, &trees);
  if (!status.ok()) return "ERR " + status.error().message();
  std::string out;
  // The map iterates in name order, not source order, so "[a]" comes before "[t]" wherever the
  // definition stands. A tree without content still shows its bracketed name, as the empty input
  // does with "[t]".
  for (const auto& [name, tree] : trees) out += "[" + name + "]" + NodeString(tree->root);
  return out;
}

// Inputs and results checked against Go's text/template/parse, except the
// two marked cases: "{{else with}}" chains are accepted here as Go accepts
// them from version 1.23 on.
TEST(ParserTest, SourceFormsAndErrorsAsGo) {
  // Expected strings are a normalised form, not an echo of the input. An else-if becomes an if
  // nested in the else list, so one {{end}} in the source prints as two. A block turns into a tree
  // of its own plus a template call. Trim markers vanish along with the space they removed: "a {{-
  // 3}} b" gives "a{{3}} b". A definition containing only space does not replace an earlier one,
  // and in the same way a blank top level leaves a defined "t" standing.
  struct Case {
    std::string_view input;
    std::string_view want;
  } cases[] = {
      {"",
       "[t]"},
      {"{{/*\n\n\n*/}}",
       "[t]"},
      {" \t\n",
       "[t] \t\n"},
      {"some text",
       "[t]some text"},
      {"{{}}",
       "ERR template: t:1: missing value for command"},
      {"{{.X}}",
       "[t]{{.X}}"},
      {"{{.X.Y.Z}}",
       "[t]{{.X.Y.Z}}"},
      {"{{$x.A.B}}",
       "ERR template: t:1: undefined variable \"$x\""},
      {"{{$}}",
       "[t]{{$}}"},
      {"{{printf \"%d\" 23}}",
       "[t]{{printf \"%d\" 23}}"},
      {"{{.X | printf \"%q\"}}",
       "[t]{{.X | printf \"%q\"}}"},
      {"{{$x := .Y}}{{$x}}",
       "[t]{{$x := .Y}}{{$x}}"},
      {"{{$x := 1}}{{$x = 2}}",
       "[t]{{$x := 1}}{{$x = 2}}"},
      {"{{(.X).Y.Z}}",
       "[t]{{(.X).Y.Z}}"},
      {"{{(printf .X).Y}}",
       "[t]{{(printf .X).Y}}"},
      {"{{with $x := 3}}{{$x}}{{end}}",
       "[t]{{with $x := 3}}{{$x}}{{end}}"},
      {"{{range $i, $e := .}}{{$i}}{{$e}}{{else}}none{{end}}",
       "[t]{{range $i, $e := .}}{{$i}}{{$e}}{{else}}none{{end}}"},
      {"{{range .}}{{break}}{{continue}}{{end}}",
       "[t]{{range .}}{{break}}{{continue}}{{end}}"},
      {"{{if .X}}a{{else if .Y}}b{{else}}c{{end}}",
       "[t]{{if .X}}a{{else}}{{if .Y}}b{{else}}c{{end}}{{end}}"},
      {"{{with .X}}a{{else with .Y}}b{{end}}",
       "[t]{{with .X}}a{{else}}{{with .Y}}b{{end}}{{end}}"},
      {"{{define \"a\"}}A{{end}}{{template \"a\" .}}",
       "[a]A[t]{{template \"a\" .}}"},
      {"{{block \"b\" .}}B{{end}}",
       "[b]B[t]{{template \"b\" .}}"},
      {"{{template `x`}}",
       "[t]{{template \"x\"}}"},
      {"{{1 2.5 0x10 'a' 1e3 -7 +3 1i 1+2i true false nil}}",
       "[t]{{1 2.5 0x10 'a' 1e3 -7 +3 1i 1+2i true false nil}}"},
      {"{{\"\\u00e9\" `raw`}}",
       "[t]{{\"\\u00e9\" `raw`}}"},
      {"{{- 3 -}}",
       "[t]{{3}}"},
      {"a {{- 3}} b",
       "[t]a{{3}} b"},
      {"{{3 -}} b",
       "[t]{{3}}b"},
      {"{{(1) | printf}}",
       "[t]{{(1) | printf}}"},
      {"{{.X|.Y}}",
       "[t]{{.X | .Y}}"},
      {"{{$x}}",
       "ERR template: t:1: undefined variable \"$x\""},
      {"{{if}}{{end}}",
       "ERR template: t:1: missing value for if"},
      {"{{range $a, $b, $c := .}}{{end}}",
       "ERR template: t:1: too many declarations in range"},
      {"{{range $a, 3}}{{end}}",
       "ERR template: t:1: range can only initialize variables"},
      {"{{with $a, $b := .}}{{end}}",
       "ERR template: t:1: too many declarations in with"},
      {"{{break}}",
       "ERR template: t:1: {{break}} outside {{range}}"},
      {"{{range .}}{{end}}{{continue}}",
       "ERR template: t:1: {{continue}} outside {{range}}"},
      {"{{range .}}{{else}}{{break}}{{end}}",
       "ERR template: t:1: {{break}} outside {{range}}"},
      {"{{end}}",
       "ERR template: t:1: unexpected {{end}}"},
      {"{{else}}",
       "ERR template: t:1: unexpected {{else}}"},
      {"{{if .X}}",
       "ERR template: t:1: unexpected EOF"},
      {"{{if .X}}{{else}}{{else}}{{end}}",
       "ERR template: t:1: expected end; found {{else}}"},
      {"{{define \"a\"}}x{{end}}{{define \"a\"}}y{{end}}",
       "ERR template: t:1: template: multiple definition of template \"a\""},
      {"{{define \"a\"}}x{{end}}{{define \"a\"}} {{end}}",
       "[a]x[t]"},
      {"{{define \"t\"}}x{{end}}y",
       "ERR template: t:1: template: multiple definition of template \"t\""},
      {"{{define \"t\"}}x{{end}} ",
       "[t]x"},
      {"{{define a}}{{end}}",
       "ERR template: t:1: unexpected \"a\" in define clause"},
      {"{{template .X}}",
       "ERR template: t:1: unexpected \".X\" in template clause"},
      {"{{nonesuch}}",
       "ERR template: t:1: function \"nonesuch\" not defined"},
      {"{{.X 3 | 4}}",
       "ERR template: t:1: non executable command in pipeline stage 2"},
      {"{{3 .X}}",
       "[t]{{3 .X}}"},
      {"{{.X.}}",
       "ERR template: t:1: unexpected <.> in operand"},
      {"{{\"x\".Y}}",
       "ERR template: t:1: unexpected . after term \"\\\"x\\\"\""},
      {"{{1.Y}}",
       "ERR template: t:1: bad number syntax: \"1.Y\""},
      {"{{'ab'}}",
       "ERR template: t:1: malformed character constant: 'ab'"},
      {"{{''}}",
       "ERR template: t:1: invalid syntax"},
      {"{{089}}",
       "ERR template: t:1: integer overflow: \"089\""},
      {"{{99999999999999999999}}",
       "ERR template: t:1: integer overflow: \"99999999999999999999\""},
      {"{{0x1p4}}",
       "[t]{{0x1p4}}"},
      {"{{1_000}}",
       "[t]{{1_000}}"},
      {"{{1__0}}",
       "ERR template: t:1: illegal number syntax: \"1__0\""},
      {"{{3k}}",
       "ERR template: t:1: bad number syntax: \"3k\""},
      {"{{\"\\q\"}}",
       "ERR template: t:1: invalid syntax"},
      {"{{(3}}",
       "ERR template: t:1: unclosed left paren"},
      {"{{3)}}",
       "ERR template: t:1: unexpected right paren"},
      {"{{\n.X\n",
       "ERR template: t:3: unclosed action started at t:1"},
      {"{{/* x */ .X}}",
       "ERR template: t:1: comment ends before closing delimiter"},
      {"{{.X\n}}",
       "[t]{{.X}}"},
      {"{{range .X\n}}\n{{end",
       "ERR template: t:3: unclosed action"},
      {"{{ $x := .A }}{{ $x }}",
       "[t]{{$x := .A}}{{$x}}"},
      {"{{$x := 3 | $y := 4}}",
       "ERR template: t:1: undefined variable \"$y\""},
      {"{{.X (.Y) (.Z .W)}}",
       "[t]{{.X (.Y) (.Z .W)}}"},
      {"{{if $x := .}}{{$x}}{{end}}{{$x}}",
       "ERR template: t:1: undefined variable \"$x\""},
      {"{{else if .X}}",
       "ERR template: t:1: unexpected {{else}}"},
      {"{{range .}}{{else if .X}}{{end}}",
       "ERR template: t:1: unexpected <if> in input"},
      {"{{with .}}{{else if .X}}{{end}}",
       "ERR template: t:1: unexpected <if> in input"},
      {"{{if .}}{{else with .X}}{{end}}",
       "ERR template: t:1: unexpected <with> in input"},
      {"{{x@}}",
       "ERR template: t:1: bad character U+0040 '@'"},
      {"{{\001}}",
       "ERR template: t:1: unrecognized character in action: U+0001"},
      {"{{é}}",
       "ERR template: t:1: function \"é\" not defined"},
      {"{{.Größe}}",
       "[t]{{.Größe}}"},
      {"{{$x :}}",
       "ERR template: t:1: undefined variable \"$x\""},
      {"{{'\\n' '\\x41' '\\101' '\\u00e9'}}",
       "[t]{{'\\n' '\\x41' '\\101' '\\u00e9'}}"},
      {"{{-0}}",
       "[t]{{-0}}"},
      {"{{0.5e1}}",
       "[t]{{0.5e1}}"},
      {"{{.}}{{..X}}",
       "ERR template: t:1: unexpected . after term \".\""},
      {"{{nil.X}}",
       "ERR template: t:1: unexpected . after term \"nil\""},
      {"{{.X | nil}}",
       "ERR template: t:1: non executable command in pipeline stage 2"},
      {"{{true | .X}}",
       "[t]{{true | .X}}"},
      {"{{printf | .X}}",
       "[t]{{printf | .X}}"},
      {"{{`a\015b`}}",
       "[t]{{`a\015b`}}"},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the streamed input tells which row
  // failed.
  for (const Case& c : cases) EXPECT_EQ(ParseToString(c.input), c.want) << c.input;
}

// Positions are byte offsets into the source, and a node's offset is not always that of its first
// character. In "a{{.A.B}}" the delimiter fills bytes 1 and 2, so the action and command start at
// 3, yet the field node carries 5, where ".B" begins. An if node likewise carries the offset of
// its pipeline, not of the keyword.
TEST(ParserTest, DumpShowsStructureAndPositions) {
  struct Case {
    std::string_view input;
    // Number nodes list each type that can hold the value: 2.5 has only a float, 'a' is 97 in
    // three types, and 0x1p4 is 1 times 2 to the 4th, so 16 also counts as an integer.
    std::string_view want;
  } cases[] = {
      {"a{{.A.B}}",
       "(list@0 (text@0 \"a\") (action@3 (pipe@3 (command@3 (field@5 A B)))))"},
      {"{{$x := 1}}{{$x = 2.5}}",
       "(list@0 (action@2 (pipe@2 declare (variable@2 $x) (command@8 (number@8 1 int=1 uint=1 float=1)))) "
       "(action@13 (pipe@13 assign (variable@13 $x) (command@18 (number@18 2.5 float=2.5)))))"},
      {"{{(.X).Y | printf \"%d\" $}}",
       "(list@0 (action@2 (pipe@2 (command@2 (chain@6 (pipe@3 (command@3 (field@3 X))) Y)) "
       "(command@11 (identifier@11 printf) (string@18 \"%d\") (variable@23 $)))))"},
      {"{{if .A}}x{{else if .B}}y{{end}}",
       "(list@0 (if@5 (pipe@5 (command@5 (field@5 A))) (list@9 (text@9 \"x\")) "
       "(list@17 (if@20 (pipe@20 (command@20 (field@20 B))) (list@24 (text@24 \"y\"))))))"},
      {"{{range $i, $e := .}}{{break}}{{end}}",
       "(list@0 (range@8 (pipe@8 declare (variable@8 $i) (variable@12 $e) (command@18 (dot@18))) "
       "(list@21 (break@23))))"},
      {"{{template \"x\" 'a'}}",
       "(list@0 (template@11 \"x\" (pipe@15 (command@15 (number@15 'a' int=97 uint=97 float=97)))))"},
      {"{{1+2i}}", "(list@0 (action@2 (pipe@2 (command@2 (number@2 1+2i complex=(1,2))))))"},
      {"{{0x1p4}}", "(list@0 (action@2 (pipe@2 (command@2 (number@2 0x1p4 int=16 uint=16 float=16)))))"},
  };
  for (const Case& c : cases) {
    base::Arena arena;
    TreeMap trees;
    // ASSERT is needed here because indexing the map with a missing "t" would insert a null tree,
    // which the next line would dereference.
    ASSERT_TRUE(Parse("t", c.input, Options(), &arena, &trees).ok()) << c.input;
    EXPECT_EQ(DumpNode(trees["t"]->root), c.want) << c.input;
  }
}

// Each "else with" opens a with nested in the previous else list, while the source closes the
// whole chain with a single {{end}}. Three withs therefore print three ends, and the final plain
// else belongs to the innermost one.
TEST(ParserTest, ElseWithChainsLikeElseIf) {
  EXPECT_EQ(ParseToString("{{with .A}}a{{else with .B}}b{{else with $x := .C}}{{$x}}{{else}}z{{end}}"),
            "[t]{{with .A}}a{{else}}{{with .B}}b{{else}}{{with $x := .C}}{{$x}}{{else}}z{{end}}{{end}}{{end}}");
}

TEST(ParserTest, ErrorLinesCountFromTheLastToken) {
  EXPECT_EQ(ParseToString("line one\n{{if .X}}\nline three\n{{else}}{{else}}\n"),
            "ERR template: t:4: expected end; found {{else}}");
  EXPECT_EQ(ParseToString("{{define \"a\"}}\nx{{end}}\n{{define \"a\"}}b{{end}}\n"),
            "ERR template: t:3: template: multiple definition of template \"a\"");
  // A definition that is only space gives way to a later one.
  EXPECT_EQ(ParseToString("{{define \"a\"}}\n{{end}}{{define \"a\"}}b{{end}}"), "[a]b[t]");
}

// Lowers the caps to 50 so that 60 levels are enough to exceed them.
TEST(ParserTest, NestingIsCapped) {
  ParseOptions options = Options();
  options.max_paren_depth = 50;
  options.max_control_depth = 50;
  // The parentheses balance, so depth is the only thing wrong with this input.
  std::string parens = "{{" + std::string(60, '(') + "1" + std::string(60, ')') + "}}";
  EXPECT_EQ(ParseToString(parens, options), "ERR template: t:1: max expression depth exceeded");
  std::string ifs, blocks;
  // These ifs are never closed. The expected message shows that the depth error is raised on the
  // way in, before the parser can reach the end of the text and complain about EOF.
  for (int i = 0; i < 60; ++i) ifs += "{{if 1}}";
  // Distinct names rule out a duplicate definition as the cause of the error.
  for (int i = 0; i < 60; ++i) blocks += "{{block \"b" + std::to_string(i) + "\" .}}";
  EXPECT_EQ(ParseToString(ifs, options), "ERR template: t:1: max nesting depth exceeded");
  EXPECT_EQ(ParseToString(blocks, options), "ERR template: t:1: max nesting depth exceeded");
}

TEST(ParserTest, DeepNestingWithinTheCapsNeedsNoLargeStack) {
  // Deeper than an 8 MiB stack allows when each level costs a few frames;
  // the work moves to fresh stacks.
  const int depth = 9000;
  // The parentheses stand outside the delimiters and are plain text here, so this input nests only
  // control structures; the next string nests real parenthesised pipelines. A depth of 9000 stays
  // below the default cap of 10000.
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{{if 1}}(";
  for (int i = 0; i < depth; ++i) text += "){{end}}";
  std::string parens = "{{" + std::string(depth, '(') + "1" + std::string(depth, ')') + "}}";
  // Comparing a short prefix is enough to tell success from failure, since an error would begin
  // with "ERR", and it keeps a failure message from printing the whole nested text. NodeString has
  // already walked the full depth by then.
  EXPECT_EQ(ParseToString(text).substr(0, 12), "[t]{{if 1}}(");
  EXPECT_EQ(ParseToString(parens).substr(0, 8), "[t]{{(((");
  std::string blocks;
  // Each block's body is just the next block, so the parser goes 9000 levels deep, but the
  // resulting trees are flat: b0 holds only a call of b1. Printing is therefore shallow, and "b0"
  // sorts first among the names.
  for (int i = 0; i < depth; ++i) blocks += "{{block \"b" + std::to_string(i) + "\" .}}";
  for (int i = 0; i < depth; ++i) blocks += "{{end}}";
  EXPECT_EQ(ParseToString(blocks).substr(0, 13), "[b0]{{templat");
}

}  // namespace
}  // namespace gotemplate
