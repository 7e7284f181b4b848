#ifndef QUILLON_SCAN_METHODS_H_
#define QUILLON_SCAN_METHODS_H_

#include <string_view>
#include <vector>

#include "base/arena.h"
#include "scan/fatal.h"
#include "model/registry_method.h"
#include "gosyntax/ast.h"

// Method discovery: the methods of one class that the engine is to see, and
// the package-wide refusal of an init function. Records are made in the
// arena given and live as long as it.
namespace quillon::scan {

// The message of the init fault.
inline constexpr std::string_view kInitFunctionMessage =
    "init function present on files, you can not provide your own init function while autoregistering classes";

// The fault of a file that declares a function named init.
Fatal InitFunctionFatal();

// The type a method's receiver names, when its first receiver field's type
// is an identifier T or a pointer *T to one: T. Otherwise "" (a plain
// function, a receiver list without fields, a qualified, parenthesised or
// generic receiver type), and such a method belongs to no class.
std::string_view ReceiverTypeName(const gosyntax::FuncDecl* function);

// One parameter record per name of each field declaration whose type text
// (fallback "") is not empty, in the order written. Unnamed parameters and
// unsupported types (interface, func, struct, chan, ...T) give no record.
std::vector<const model::RegistryMethodParam*> LookupParams(const gosyntax::FieldList* params, base::Arena& arena);

// One result record per field declaration of the results (not per name),
// with the type text and the fallback "gdnative.Variant".
std::vector<const model::RegistryMethodReturnValue*> LookupReturnValues(const gosyntax::FuncDecl* function,
                                                                           base::Arena& arena);

// The record of `method`, a method of class `class_name`, when its name is
// exported or its doc comment carries an export annotation; else null.
// Does not look at the receiver.
const model::RegistryMethod* MethodRecord(std::string_view class_name, const gosyntax::FuncDecl* method,
                                             base::Arena& arena);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_METHODS_H_
