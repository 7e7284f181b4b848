#ifndef QUILLON_GOSYNTAX_PRINTER_H_
#define QUILLON_GOSYNTAX_PRINTER_H_

#include <string>

#include "gosyntax/ast.h"

namespace gosyntax {

// Renders an expression or type as Go source on one line, in the form
// go/printer gives a node printed without source positions: ", " between
// list elements, ": " between key and value, no trailing comma, spacing of
// binary operators by precedence as gofmt does ("a + b*c"), comments left
// out. Struct and interface types with more than one small member, and
// function literal bodies, which go/printer would spread over lines, stay
// on the line with "; " between their members and statements.
std::string PrintExpr(const Expr* x);

// The same for a statement (function bodies, one line).
std::string PrintStmt(const Stmt* s);

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_PRINTER_H_
