#ifndef QUILLON_SCAN_BASE_CLASS_H_
#define QUILLON_SCAN_BASE_CLASS_H_

#include <string>

#include "gosyntax/ast.h"

namespace quillon::scan {

// The engine base class of an annotated struct: "godot.Sel" for the first
// field declaration, named or embedded, whose type is the qualified name
// godot.Sel (the qualifier spelled exactly so; a pointer does not count),
// or "" when no field has such a type.
std::string GetBaseClassName(const gosyntax::StructType* type);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_BASE_CLASS_H_
