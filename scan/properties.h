#ifndef QUILLON_SCAN_PROPERTIES_H_
#define QUILLON_SCAN_PROPERTIES_H_

#include <string_view>
#include <vector>

#include "base/arena.h"
#include "scan/fatal.h"
#include "model/registry_property.h"
#include "gosyntax/ast.h"

// Property discovery: the tagged struct fields of a class that the engine
// sees as properties.
namespace quillon::scan {

// The properties of one struct type, in field order and, within a field,
// name order. A field yields one record per name that is exported (or all
// its names when its doc comment carries an export annotation) when it has
// a name, a supported type other than gdnative.Signal, and a tag other than
// `-`, `_` and `omit`. The tag's hint, rset_type and usage values (defaults
// None, Disabled, Default) are validated in that order for each record;
// the first bad one is the fault.
FatalOr<std::vector<model::RegistryProperty*>> PropertiesOfStruct(const gosyntax::StructType& type,
                                                                     base::Arena& arena);

// The struct a type spec declares when it is a struct type with at least
// one field, else null: the specs whose properties a scan reads.
const gosyntax::StructType* StructWithFields(const gosyntax::TypeSpec& spec);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_PROPERTIES_H_
