/*
 * Translates between token codes and their spelling, in two independent directions. Token to text
 * is a plain index into a constant table. Text to token goes through a switch on the first byte
 * and whole-string comparisons, and does not consult that table. A keyword is therefore spelled in
 * two places here, and adding or renaming one means changing the enumeration, the table and the
 * switch together.
 */
#include "gosyntax/token.h"

#include <array>

namespace gosyntax {
namespace {

// Indexed by Token; keep in step with the enumeration.
constexpr std::array<std::string_view, static_cast<size_t>(Token::TILDE) + 1> kNames = {
    "ILLEGAL", "EOF",   "COMMENT", "IDENT",  "INT",       "FLOAT", "IMAG",   "CHAR",    "STRING", "+",
    "-",       "*",     "/",       "%",      "&",         "|",     "^",      "<<",      ">>",     "&^",
    "+=",      "-=",    "*=",      "/=",     "%=",        "&=",    "|=",     "^=",      "<<=",    ">>=",
    "&^=",     "&&",    "||",      "<-",     "++",        "--",    "==",     "<",       ">",      "=",
    "!",       "!=",    "<=",      ">=",     ":=",        "...",   "(",      "[",       "{",      ",",
    ".",       ")",     "]",       "}",      ";",         ":",     "break",  "case",    "chan",   "const",
    "continue", "default", "defer", "else",  "fallthrough", "for", "func",   "go",      "goto",   "if",
    "import",  "interface", "map", "package", "range",    "return", "select", "struct", "switch", "type",
    "var",     "~",
};

}  // namespace

// The index is not range-checked, so `tok` must be a declared enumerator; ADD, for example, has
// value 9 and selects "+". The view refers to a string literal and stays valid for the whole run.
std::string_view TokenString(Token tok) { return kNames[static_cast<size_t>(tok)]; }

Token LookupKeyword(std::string_view s) {
  // Keywords are 2 to 11 bytes long; dispatch on the first byte keeps this
  // off the hot path's hash tables.
  if (s.size() < 2 || s.size() > 11) return Token::IDENT;
  // The length test above guarantees that s[0] exists, even for empty input. Each comparison
  // covers the whole string and is case-sensitive, so "format" enters case 'f', matches nothing
  // and leaves through the break.
  switch (s[0]) {
    case 'b':
      if (s == "break") return Token::BREAK;
      break;
    case 'c':
      if (s == "case") return Token::CASE;
      if (s == "chan") return Token::CHAN;
      if (s == "const") return Token::CONST;
      if (s == "continue") return Token::CONTINUE;
      break;
    case 'd':
      if (s == "default") return Token::DEFAULT;
      if (s == "defer") return Token::DEFER;
      break;
    case 'e':
      if (s == "else") return Token::ELSE;
      break;
    case 'f':
      if (s == "for") return Token::FOR;
      if (s == "func") return Token::FUNC;
      if (s == "fallthrough") return Token::FALLTHROUGH;
      break;
    case 'g':
      if (s == "go") return Token::GO;
      if (s == "goto") return Token::GOTO;
      break;
    case 'i':
      if (s == "if") return Token::IF;
      if (s == "import") return Token::IMPORT;
      if (s == "interface") return Token::INTERFACE;
      break;
    case 'm':
      if (s == "map") return Token::MAP;
      break;
    case 'p':
      if (s == "package") return Token::PACKAGE;
      break;
    case 'r':
      if (s == "range") return Token::RANGE;
      if (s == "return") return Token::RETURN;
      break;
    case 's':
      if (s == "select") return Token::SELECT;
      if (s == "struct") return Token::STRUCT;
      if (s == "switch") return Token::SWITCH;
      break;
    case 't':
      if (s == "type") return Token::TYPE;
      break;
    case 'v':
      if (s == "var") return Token::VAR;
      break;
  }
  // Reached by unknown first bytes and by failed comparisons alike.
  return Token::IDENT;
}

}  // namespace gosyntax
