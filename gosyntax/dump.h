#ifndef QUILLON_GOSYNTAX_DUMP_H_
#define QUILLON_GOSYNTAX_DUMP_H_

#include <string>

#include "gosyntax/ast.h"
#include "gosyntax/position.h"

namespace gosyntax {

// A complete, indented rendering of a syntax tree in the layout of
// go/ast's Fprint with its NotNilFilter: numbered lines, one field per
// line, positions resolved through `fset` as file:line:col, texts quoted.
// Absent fields (null children, empty lists, kNoPos positions) are left
// out. A node met a second time (a doc comment group is also in its
// file's Comments) is shown as a reference to the line where it was
// printed. Beyond 100 levels the indentation is given as "(DEPTH)".
std::string DumpNode(const FileSet& fset, const Node* node);

// The same for a package: its name and its files by path.
std::string DumpPackage(const FileSet& fset, const Package& package);

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_DUMP_H_
