#ifndef QUILLON_SCAN_DESTRUCTOR_H_
#define QUILLON_SCAN_DESTRUCTOR_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/arena.h"
#include "base/error.h"
#include "scan/class_function_annotation.h"
#include "scan/fatal.h"
#include "model/registry_constructor.h"
#include "gosyntax/ast.h"

// Destructor discovery: the package-level function whose doc comment
// carries "godot::destructor(ClassName)". Unlike the constructor scan, an
// unreadable annotation is a fault here.
namespace quillon::scan {

// The record (class_name, function name) when `function` has no receiver,
// no parameters and no results. Otherwise an error with the first rule
// broken:
//   "F is a method of T type it can not be used as destructor"
//   "destructors of C values take no params but F takes N"
//   "destructors of C values must return nothing but F returns N"
base::Result<const model::RegistryDestructor*> ValidateDestructor(std::string_view class_name,
                                                                     const gosyntax::FuncDecl& function,
                                                                     base::Arena& arena);

// kUnreadableDestructor: "could not parse destructor comment TEXT, many
// parenthesis".
Fatal UnreadableDestructorFatal(std::string_view annotation_text);

// kBadDestructor: "could not validate destructor: MESSAGE".
Fatal DestructorFatal(const base::Error& error);

// The destructor scan of `class_name` over one file, given the file's
// destructor annotations in search order, the position of the first
// unreadable one and that of the first that names the class (each
// kNoAnnotation when there is none): whichever comes first decides. An
// unreadable annotation, whichever class it names, is the fault; the
// class's own is validated. Its record, the fault, or null when neither is
// there.
FatalOr<const model::RegistryDestructor*> ScanDestructor(std::string_view class_name,
                                                            std::span<const AnnotatedFunction> annotations,
                                                            uint32_t first_unreadable, uint32_t own,
                                                            base::Arena& arena);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_DESTRUCTOR_H_
