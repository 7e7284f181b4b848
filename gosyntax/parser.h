#ifndef QUILLON_GOSYNTAX_PARSER_H_
#define QUILLON_GOSYNTAX_PARSER_H_

#include <string>
#include <string_view>

#include "base/error.h"
#include "gosyntax/ast.h"
#include "gosyntax/position.h"

namespace gosyntax {

// Parses a complete Go source file, comments included, into a tree that
// lives in `fset` (which also records the file's positions). The grammar is
// the whole Go language as go/parser of Go 1.23 accepts it, generics
// included; comment groups, doc comments and line comments are attached
// as go/parser attaches them.
//
// On a syntax error the result is the error Go reports first, as
// "path:line:col: message" with Go's wording. There is no recovery: the
// parse stops at the first error. Nesting deeper than Go's limit fails with
// "exceeded max nesting depth"; invalid UTF-8, NUL bytes and lines longer
// than kMaxLineLength (scanner.h) are errors too.
base::Result<File*> ParseFile(FileSet& fset, std::string_view filename, std::string_view source);

// Reads `path` and parses it as ParseFile does; an unreadable file fails
// with "open PATH: REASON" or "read PATH: REASON".
base::Result<File*> ReadAndParseFile(FileSet& fset, const std::string& path);

// Parses `source` as a single expression or type (go/parser's ParseExpr).
base::Result<Expr*> ParseExpr(FileSet& fset, std::string_view source);

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_PARSER_H_
