/*
 * Pins down the token stream of gotemplate::Lexer and the wording DescribeItem gives an item. One
 * helper drains a lexer into a single line of text, so a table can pair each input with the whole
 * stream it should give. The remaining tests pull items by hand, because the helper's line shows
 * neither offsets nor line numbers and stops at the first error. Each test builds its own lexer,
 * so no state passes between them.
 */
#include "gotemplate/lexer.h"

#include <gtest/gtest.h>

#include <string>

#include "strconv/quote.h"

namespace gotemplate {
namespace {

// The items as "type text" pairs, up to and including EOF or an error.
std::string Lex(std::string_view input) {
  // Leaving out the second argument keeps emit_comments false, which is why the table's comment
  // inputs show no comment item. The lexer stays alive for the whole loop because it owns the text
  // of error items.
  Lexer lexer(input);
  std::string out;
  for (;;) {
    const Item item = lexer.NextItem();
    if (!out.empty()) out += ", ";
    out += ItemTypeName(item.type);
    // EOF is written as its bare name, so the empty input gives just "EOF"; other items are
    // followed by their quoted text.
    if (item.type != ItemType::kEOF) {
      out += " ";
      strconv::AppendQuote(&out, item.text);
    }
    // An error has to end the loop as well as EOF. After an error the lexer hands out zero items
    // without end, and no EOF would follow to stop it.
    if (item.type == ItemType::kEOF || item.type == ItemType::kError) return out;
  }
}

// The expected strings use the delimiter R"~( because a right paren item is written as ")", and
// its )" would close a plain raw string early.
TEST(LexerTest, TokenStreams) {
  struct Case {
    const char* input;
    const char* items;
  } cases[] = {
      {"", "EOF"},
      {" \t\n", R"~(text " \t\n", EOF)~"},
      {"hello-{{/* a comment */}}-world", R"~(text "hello-", text "-world", EOF)~"},
      {"{{,@% }}", R"~(leftDelim "{{", char ",", char "@", char "%", space " ", rightDelim "}}", EOF)~"},
      {"{{((3))}}",
       R"~(leftDelim "{{", leftParen "(", leftParen "(", number "3", rightParen ")", rightParen ")", rightDelim "}}", EOF)~"},
      {"{{}}", R"~(leftDelim "{{", rightDelim "}}", EOF)~"},
      {R"~({{"abc \n\t\" "}})~", R"~(leftDelim "{{", string "\"abc \\n\\t\\\" \"", rightDelim "}}", EOF)~"},
      {"{{`now is{{\n}}the time`}}", R"~(leftDelim "{{", rawString "`now is{{\n}}the time`", rightDelim "}}", EOF)~"},
      {"{{1 02 0x14 -7.2i 1e3 +1.2e-4 1+2i 1_2 0x1.e_fp4}}",
       R"~(leftDelim "{{", number "1", space " ", number "02", space " ", number "0x14", space " ", number "-7.2i", )~"
       R"~(space " ", number "1e3", space " ", number "+1.2e-4", space " ", complex "1+2i", space " ", number "1_2", )~"
       R"~(space " ", number "0x1.e_fp4", rightDelim "}}", EOF)~"},
      {R"~({{'a' '\n' '\'' '本'}})~",
       R"~(leftDelim "{{", charConstant "'a'", space " ", charConstant "'\\n'", space " ", charConstant "'\\''", )~"
       R"~(space " ", charConstant "'本'", rightDelim "}}", EOF)~"},
      {"{{true false nil}}",
       R"~(leftDelim "{{", bool "true", space " ", bool "false", space " ", nil "nil", rightDelim "}}", EOF)~"},
      {"{{.x . .2 .x.y.z}}",
       R"~(leftDelim "{{", field ".x", space " ", dot ".", space " ", number ".2", space " ", field ".x", )~"
       R"~(field ".y", field ".z", rightDelim "}}", EOF)~"},
      {"{{range if else end with break continue block define template}}",
       R"~(leftDelim "{{", range "range", space " ", if "if", space " ", else "else", space " ", end "end", )~"
       R"~(space " ", with "with", space " ", break "break", space " ", continue "continue", space " ", )~"
       R"~(block "block", space " ", define "define", space " ", template "template", rightDelim "}}", EOF)~"},
      {"{{$c := printf $ $hello $23 $var.Field .Method}}",
       R"~(leftDelim "{{", variable "$c", space " ", declare ":=", space " ", identifier "printf", space " ", )~"
       R"~(variable "$", space " ", variable "$hello", space " ", variable "$23", space " ", variable "$var", )~"
       R"~(field ".Field", space " ", field ".Method", rightDelim "}}", EOF)~"},
      {"{{$v , $w = 3}}",
       R"~(leftDelim "{{", variable "$v", space " ", char ",", space " ", variable "$w", space " ", assign "=", )~"
       R"~(space " ", number "3", rightDelim "}}", EOF)~"},
      {"{{(.X).Y|f}}",
       R"~(leftDelim "{{", leftParen "(", field ".X", rightParen ")", field ".Y", pipe "|", identifier "f", )~"
       R"~(rightDelim "}}", EOF)~"},
      // Trim markers take the spaces beside the action with them.
      {"hello- {{- 3 -}} -world", R"~(text "hello-", leftDelim "{{", number "3", rightDelim "}}", text "-world", EOF)~"},
      {"hello- {{- /* c */ -}} -world", R"~(text "hello-", text "-world", EOF)~"},
      {"{{-3}}", R"~(leftDelim "{{", number "-3", rightDelim "}}", EOF)~"},
      {"{{3  -}}x", R"~(leftDelim "{{", number "3", space " ", rightDelim "}}", text "x", EOF)~"},
      {"{{.Größe}}", R"~(leftDelim "{{", field ".Größe", rightDelim "}}", EOF)~"},
      // Errors end the stream.
      {"#{{\x01}}", R"~(text "#", leftDelim "{{", error "unrecognized character in action: U+0001")~"},
      {"{{", R"~(leftDelim "{{", error "unclosed action")~"},
      {"{{range", R"~(leftDelim "{{", range "range", error "unclosed action")~"},
      {"{{\"\n\"}}", R"~(leftDelim "{{", error "unterminated quoted string")~"},
      {"{{`xx}}", R"~(leftDelim "{{", error "unterminated raw quoted string")~"},
      {"{{'\n}}", R"~(leftDelim "{{", error "unterminated character constant")~"},
      {"{{3k}}", R"~(leftDelim "{{", error "bad number syntax: \"3k\"")~"},
      {"{{1+2}}", R"~(leftDelim "{{", error "bad number syntax: \"1+2\"")~"},
      {"{{(3}}", R"~(leftDelim "{{", leftParen "(", number "3", error "unclosed left paren")~"},
      {"{{3)}}", R"~(leftDelim "{{", number "3", error "unexpected right paren")~"},
      {"hello-{{/*/}}-world", R"~(text "hello-", error "unclosed comment")~"},
      {"hello-{{/* */ }}-world", R"~(text "hello-", error "comment ends before closing delimiter")~"},
      {"{{x:y}}", R"~(leftDelim "{{", identifier "x", error "expected :=")~"},
      {"{{.x@}}", R"~(leftDelim "{{", error "bad character U+0040 '@'")~"},
      {"{{€}}", R"~(leftDelim "{{", error "unrecognized character in action: U+20AC '€'")~"},
      {"{{é€}}", R"~(leftDelim "{{", error "bad character U+20AC '€'")~"},
  };
  // EXPECT_EQ lets the remaining cases run after a mismatch, and the streamed input tells which
  // case failed.
  for (const Case& c : cases) EXPECT_EQ(Lex(c.input), c.items) << c.input;
}

// Each item is written as name@offset:line. The input has newlines at offsets 13 and 24: the first
// belongs to a text item, the second is swallowed by a trim marker.
TEST(LexerTest, PositionsAndLines) {
  Lexer lexer("0123{{hello}}\nxyz{{x -}}\n{{- y}}");
  std::string out;
  for (Item item = lexer.NextItem();; item = lexer.NextItem()) {
    out += std::string(ItemTypeName(item.type)) + "@" + std::to_string(item.pos) + ":" + std::to_string(item.line) + " ";
    // The check follows the append, so the position of EOF is compared too.
    if (item.type == ItemType::kEOF) break;
  }
  EXPECT_EQ(out,
            "text@0:1 leftDelim@4:1 identifier@6:1 rightDelim@11:1 text@13:1 leftDelim@17:2 identifier@19:2 "
            "rightDelim@22:2 leftDelim@25:3 identifier@29:3 rightDelim@30:3 EOF@32:3 ");
}

TEST(LexerTest, AfterTheEndComesTheZeroItem) {
  Lexer lexer("a{{");
  EXPECT_EQ(lexer.NextItem().type, ItemType::kText);
  EXPECT_EQ(lexer.NextItem().type, ItemType::kLeftDelim);
  EXPECT_EQ(lexer.NextItem().text, "unclosed action");
  const Item zero = lexer.NextItem();
  EXPECT_EQ(zero.type, ItemType::kError);
  EXPECT_EQ(zero.text, "");
  EXPECT_EQ(zero.line, 0);
}

TEST(LexerTest, DescribeItemAsTheParserQuotesIt) {
  EXPECT_EQ(DescribeItem({ItemType::kEOF, 0, "", 1}), "EOF");
  EXPECT_EQ(DescribeItem({ItemType::kError, 0, "bad thing", 1}), "bad thing");
  EXPECT_EQ(DescribeItem({ItemType::kWith, 0, "with", 1}), "<with>");
  // The item's text already includes its quotes, so quoting it again escapes them.
  EXPECT_EQ(DescribeItem({ItemType::kString, 0, "\"abc\"", 1}), R"~("\"abc\"")~");
  // Each é takes two bytes in UTF-8, so keeping ten of them shows that the cut counts runes and
  // not bytes. The dots stand outside the closing quote.
  EXPECT_EQ(DescribeItem({ItemType::kText, 0, "éééééééééééé", 1}), R"~("éééééééééé"...)~");
}

}  // namespace
}  // namespace gotemplate
