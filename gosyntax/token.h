#ifndef QUILLON_GOSYNTAX_TOKEN_H_
#define QUILLON_GOSYNTAX_TOKEN_H_

#include <cstdint>
#include <string_view>

// The lexical tokens of Go, in the order and with the names of go/token.
namespace gosyntax {

enum class Token : uint8_t {
  // Special tokens
  ILLEGAL,
  EOF_,  // "EOF"; the trailing underscore avoids the C macro
  COMMENT,

  // Identifiers and basic type literals
  IDENT,
  INT,
  FLOAT,
  IMAG,
  CHAR,
  STRING,

  // Operators and delimiters
  ADD,  // +
  SUB,  // -
  MUL,  // *
  QUO,  // /
  REM,  // %

  AND,      // &
  OR,       // |
  XOR,      // ^
  SHL,      // <<
  SHR,      // >>
  AND_NOT,  // &^

  ADD_ASSIGN,  // +=
  SUB_ASSIGN,  // -=
  MUL_ASSIGN,  // *=
  QUO_ASSIGN,  // /=
  REM_ASSIGN,  // %=

  AND_ASSIGN,      // &=
  OR_ASSIGN,       // |=
  XOR_ASSIGN,      // ^=
  SHL_ASSIGN,      // <<=
  SHR_ASSIGN,      // >>=
  AND_NOT_ASSIGN,  // &^=

  LAND,   // &&
  LOR,    // ||
  ARROW,  // <-
  INC,    // ++
  DEC,    // --

  EQL,     // ==
  LSS,     // <
  GTR,     // >
  ASSIGN,  // =
  NOT,     // !

  NEQ,       // !=
  LEQ,       // <=
  GEQ,       // >=
  DEFINE,    // :=
  ELLIPSIS,  // ...

  LPAREN,  // (
  LBRACK,  // [
  LBRACE,  // {
  COMMA,   // ,
  PERIOD,  // .

  RPAREN,     // )
  RBRACK,     // ]
  RBRACE,     // }
  SEMICOLON,  // ;
  COLON,      // :

  // Keywords
  BREAK,
  CASE,
  CHAN,
  CONST,
  CONTINUE,

  DEFAULT,
  DEFER,
  ELSE,
  FALLTHROUGH,
  FOR,

  FUNC,
  GO,
  GOTO,
  IF,
  IMPORT,

  INTERFACE,
  MAP,
  PACKAGE,
  RANGE,
  RETURN,

  SELECT,
  STRUCT,
  SWITCH,
  TYPE,
  VAR,

  // Additional tokens
  TILDE,  // ~
};

// go/token's Token.String(): the operator or keyword text, or the class
// name ("IDENT", "EOF", ...) for the others.
std::string_view TokenString(Token tok);

// Binary operator precedence, 1 (||) to 5 (* / ...); 0 for non-operators.
inline int Precedence(Token tok) {
  switch (tok) {
    case Token::LOR:
      return 1;
    case Token::LAND:
      return 2;
    case Token::EQL:
    case Token::NEQ:
    case Token::LSS:
    case Token::LEQ:
    case Token::GTR:
    case Token::GEQ:
      return 3;
    case Token::ADD:
    case Token::SUB:
    case Token::OR:
    case Token::XOR:
      return 4;
    case Token::MUL:
    case Token::QUO:
    case Token::REM:
    case Token::SHL:
    case Token::SHR:
    case Token::AND:
    case Token::AND_NOT:
      return 5;
    default:
      return 0;
  }
}
constexpr int kLowestPrec = 0;
constexpr int kUnaryPrec = 6;
constexpr int kHighestPrec = 7;

inline bool IsLiteral(Token tok) { return tok >= Token::IDENT && tok <= Token::STRING; }
inline bool IsKeyword(Token tok) { return tok >= Token::BREAK && tok <= Token::VAR; }

// The keyword spelled `ident`, or Token::IDENT.
Token LookupKeyword(std::string_view ident);

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_TOKEN_H_
