#ifndef QUILLON_SCAN_CONSTRUCTOR_H_
#define QUILLON_SCAN_CONSTRUCTOR_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/arena.h"
#include "base/error.h"
#include "scan/class_function_annotation.h"
#include "scan/fatal.h"
#include "scan/output.h"
#include "model/registry_constructor.h"
#include "gosyntax/ast.h"

// Constructor discovery: the package-level function whose doc comment
// carries "godot::constructor(ClassName)".
namespace quillon::scan {

// The record (class_name, function name) when `function` has the shape of
// a constructor: no receiver, no parameters, exactly one result that is a
// pointer to class_name. Otherwise an error with the first rule broken, in
// this order:
//   "F is a method of T type it can not be used as constructor"
//   "constructors of C values take no params but F takes N"
//   "constructors of C values have to return a pointer to *C but F return nothing"
//   "constructors of C values must return exactly one value but F returns N"
//   "constructors of C values must return a pointer to *C but F returns TYPE"
//   "constructors of C values must return a pointer to *C but F returns a pointer to T instead"
// TYPE and T are the types' source text.
base::Result<const model::RegistryConstructor*> ValidateConstructor(std::string_view class_name,
                                                                       const gosyntax::FuncDecl& function,
                                                                       base::Arena& arena);

// "could not parse constructor comment TEXT, many parenthesis": written to
// standard output, without a line break, for an annotation with more than
// one "(" or ")"; the scan then goes on.
std::string UnreadableConstructorMessage(std::string_view annotation_text);

// A constructor that fails validation stops the run: kBadConstructor with
// the validation message.
Fatal ConstructorFatal(const base::Error& error);

// The constructor scan of `class_name` over one file, given the file's
// constructor annotations in search order, the positions of the unreadable
// ones (ascending) and the position of the first that names the class
// (kNoAnnotation when none does): every unreadable annotation before that
// one prints its message on `out` and is passed over, and that one is
// validated. Its record, the fault, or null when no annotation names the
// class.
FatalOr<const model::RegistryConstructor*> ScanConstructor(std::string_view class_name,
                                                              std::span<const AnnotatedFunction> annotations,
                                                              std::span<const uint32_t> unreadable, uint32_t own,
                                                              base::Arena& arena, Output& out);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_CONSTRUCTOR_H_
