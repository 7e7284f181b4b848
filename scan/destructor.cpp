#include "scan/destructor.h"

#include <fmt/format.h>

#include "scan/class_function_annotation.h"

namespace gdnative::ast {

using namespace gosyntax;
using registry::registryDestructor;

base::Result<const registryDestructor*> validateDestructor(std::string_view class_name, const FuncDecl& function,
                                                           base::Arena& arena) {
  const std::string_view name = function.Name->Name();
  if (function.Recv) {
    return base::Error(fmt::format("{} is a method of {} type it can not be used as destructor", name,
                                   ReceiverNameForMessage(function)));
  }
  if (size_t params = function.Type->Params->NumFields(); params > 0) {
    return base::Error(
        fmt::format("destructors of {} values take no params but {} takes {}", class_name, name, params));
  }
  if (const FieldList* results = function.Type->Results; results != nullptr && results->NumFields() > 0) {
    return base::Error(fmt::format("destructors of {} values must return nothing but {} returns {}", class_name, name,
                                   results->NumFields()));
  }
  return arena.New<registryDestructor>(std::string(class_name), std::string(name));
}

Fatal UnreadableDestructorFatal(std::string_view annotation_text) {
  return {fmt::format("could not parse destructor comment {}, many parenthesis", annotation_text), Stream::kStdout, 1};
}

Fatal DestructorFatal(const base::Error& error) {
  return {"could not validate destructor: " + error.message(), Stream::kStdout, 1};
}

FatalOr<const registryDestructor*> lookupInstanceDestroyFunc(std::string_view class_name, const File& file,
                                                             base::Arena& arena) {
  FatalOr<const registryDestructor*> found = static_cast<const registryDestructor*>(nullptr);
  ForEachClassFunctionAnnotation(
      file, kDestructorKeyword, [&](ClassFunctionAnnotation& annotation, const FuncDecl& function) {
        if (annotation.kind == ClassFunctionAnnotation::Kind::kUnreadable) {
          found = UnreadableDestructorFatal(annotation.text);
          return false;
        }
        if (annotation.name != class_name) return true;
        base::Result<const registryDestructor*> destructor = validateDestructor(class_name, function, arena);
        found = destructor.ok() ? FatalOr<const registryDestructor*>(*destructor)
                                : FatalOr<const registryDestructor*>(DestructorFatal(destructor.error()));
        return false;
      });
  return found;
}

}  // namespace gdnative::ast
