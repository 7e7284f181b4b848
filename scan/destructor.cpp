/*
 * Decides what a file's destructor annotations mean for one class. ScanDestructor is given
 * positions already worked out, picks the annotation that counts and passes its function to
 * ValidateDestructor, whose plain error it wraps into a Fatal.
 */
#include "scan/destructor.h"

#include <fmt/format.h>


namespace quillon::scan {

using namespace gosyntax;
using model::RegistryDestructor;

base::Result<const RegistryDestructor*> ValidateDestructor(std::string_view class_name, const FuncDecl& function,
                                                           base::Arena& arena) {
  const std::string_view name = function.Name->Name();
  // Tested first, so a method that also takes parameters is reported as a method.
  if (function.Recv) {
    return base::Error(fmt::format("{} is a method of {} type it can not be used as destructor", name,
                                   ReceiverNameForMessage(function)));
  }
  if (size_t params = function.Type->Params->NumFields(); params > 0) {
    return base::Error(
        fmt::format("destructors of {} values take no params but {} takes {}", class_name, name, params));
  }
  // Both a null list and an empty one count as no results, so "func F()" and "func F() ()" pass.
  if (const FieldList* results = function.Type->Results; results != nullptr && results->NumFields() > 0) {
    return base::Error(fmt::format("destructors of {} values must return nothing but {} returns {}", class_name, name,
                                   results->NumFields()));
  }
  return arena.New<RegistryDestructor>(std::string(class_name), std::string(name));
}

Fatal UnreadableDestructorFatal(std::string_view annotation_text) {
  return {Fatal::Kind::kUnreadableDestructor,
          fmt::format("could not parse destructor comment {}, many parenthesis", annotation_text)};
}

Fatal DestructorFatal(const base::Error& error) {
  return {Fatal::Kind::kBadDestructor, "could not validate destructor: " + error.message()};
}

FatalOr<const RegistryDestructor*> ScanDestructor(std::string_view class_name,
                                                  std::span<const AnnotatedFunction> annotations,
                                                  uint32_t first_unreadable, uint32_t own, base::Arena& arena) {
  // Counts on kNoAnnotation being larger than any position, which spares a separate test for
  // absence. Unreadable at 0 and own at 2 is a fault; unreadable at 1 and own at 0 goes on to
  // validation.
  if (first_unreadable < own) return UnreadableDestructorFatal(annotations[first_unreadable].annotation.text);
  // A null record is a success, not a fault. The cast gives the null its pointer type for the
  // conversion to FatalOr.
  if (own == kNoAnnotation) return static_cast<const RegistryDestructor*>(nullptr);
  base::Result<const RegistryDestructor*> destructor =
      ValidateDestructor(class_name, *annotations[own].function, arena);
  if (!destructor.ok()) return DestructorFatal(destructor.error());
  return *destructor;
}

}  // namespace quillon::scan
