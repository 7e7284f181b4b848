#ifndef QUILLON_SCAN_TESTING_NAIVE_SCAN_H_
#define QUILLON_SCAN_TESTING_NAIVE_SCAN_H_

#include <string_view>
#include <vector>

#include "base/arena.h"
#include "model/class_table.h"
#include "model/registry_constructor.h"
#include "model/registry_method.h"
#include "model/registry_property.h"
#include "model/registry_signal.h"
#include "scan/fatal.h"
#include "scan/output.h"
#include "scan/signals.h"
#include "gosyntax/ast.h"

// The type scan as it is defined: per class and per file, each member scan
// walking the whole file for the class. It calls the same rules as the
// indexed pass (PackageIndex) and serves as the reference that the indexed
// pass must match, message for message; the tool never runs it, since it
// walks every file once per class.
namespace quillon::scan::testing {

// The first pass: one class per struct type spec whose general
// declaration's doc comment holds a line whose annotation text, lower-cased,
// begins with "godot::register". Files are visited in path order,
// declarations and specs in source order; a later annotation of the same
// name replaces the earlier class. Members are left empty.
model::ClassTable FindRegistrableTypes(const gosyntax::Package& package, base::Arena& arena);

// The constructor scan of `class_name` over `file` (ScanConstructor over
// every constructor annotation of the file): the record of the first
// annotation naming the class exactly, validated; null when none does.
// Unreadable annotations met before it are reported on `out` and passed
// over.
FatalOr<const model::RegistryConstructor*> LookupInstanceCreateFunc(std::string_view class_name,
                                                                       const gosyntax::File& file, base::Arena& arena,
                                                                       Output& out);

// As LookupInstanceCreateFunc, for "godot::destructor" (ScanDestructor): an
// unreadable annotation met before the class's own, whichever class it
// names, is the fault.
FatalOr<const model::RegistryDestructor*> LookupInstanceDestroyFunc(std::string_view class_name,
                                                                       const gosyntax::File& file, base::Arena& arena);

// The methods of class `class_name` in `file`, in source order: those
// whose receiver names the class (T or *T, exactly) and that are exported
// or annotated (MethodRecord). Any function named init in the file, method
// or not, is the init fault instead.
FatalOr<std::vector<const model::RegistryMethod*>> LookupMethods(std::string_view class_name,
                                                                    const gosyntax::File& file, base::Arena& arena);

// The class a signal literal in the body of `function` belongs to
// (ResolveSignalOwner of OwnerCandidatesOf), or "" for every class.
std::string SignalOwner(const gosyntax::FuncDecl& function, const IsClassName& is_class);

// The records of the file's signal literals that belong to `class_name`,
// in walk order, printing each one's warnings on `out` as it is read.
std::vector<const model::RegistrySignal*> LookupSignals(std::string_view class_name, const gosyntax::File& file,
                                                           const IsClassName& is_class, base::Arena& arena,
                                                           Output& out);

// The properties (PropertiesOfStruct) of every struct of the file's
// top-level general declarations named `class_name` that has fields
// (StructWithFields), in source order; the first fault stops.
FatalOr<std::vector<model::RegistryProperty*>> LookupProperties(std::string_view class_name,
                                                                   const gosyntax::File& file, base::Arena& arena);

// Both passes: FindRegistrableTypes, then for each class in name order and
// each file in path order the five member scans above, in that order. A
// package without classes is not scanned further.
FatalOr<model::ClassTable> NaiveLookupRegistrableTypeDeclarations(const gosyntax::Package& package,
                                                                     base::Arena& arena, Output& out);

}  // namespace quillon::scan::testing

#endif  // QUILLON_SCAN_TESTING_NAIVE_SCAN_H_
