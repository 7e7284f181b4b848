/*
 * Finds and checks the constructor of one class. ScanConstructor first reports the unreadable
 * annotations that come before the class's own, then passes the annotated function to
 * ValidateConstructor. That checks the function's shape rule by rule and stops at the first one
 * broken, so later checks can rely on earlier ones. A failure becomes a fatal error, a success a
 * record allocated in the arena.
 */
#include "scan/constructor.h"

#include <fmt/format.h>

#include "gosyntax/printer.h"

namespace quillon::scan {

using namespace gosyntax;
using model::RegistryConstructor;

base::Result<const RegistryConstructor*> ValidateConstructor(std::string_view class_name, const FuncDecl& function,
                                                             base::Arena& arena) {
  const std::string_view name = function.Name->Name();
  if (function.Recv) {
    return base::Error(fmt::format("{} is a method of {} type it can not be used as constructor", name,
                                   ReceiverNameForMessage(function)));
  }
  if (size_t params = function.Type->Params->NumFields(); params > 0) {
    return base::Error(
        fmt::format("constructors of {} values take no params but {} takes {}", class_name, name, params));
  }
  const FieldList* results = function.Type->Results;
  // A function without results may have no result list at all, so null counts as zero.
  const size_t result_count = results == nullptr ? 0 : results->NumFields();
  if (result_count == 0) {
    return base::Error(fmt::format("constructors of {} values have to return a pointer to *{} but {} return nothing",
                                   class_name, class_name, name));
  }
  if (result_count > 1) {
    return base::Error(fmt::format("constructors of {} values must return exactly one value but {} returns {}",
                                   class_name, name, result_count));
  }
  // Exactly one result is left at this point, so the list has a first entry.
  const Expr* type = results->List.front()->Type;
  auto* pointer = As<StarExpr>(type);
  if (pointer == nullptr) {
    return base::Error(fmt::format("constructors of {} values must return a pointer to *{} but {} returns {}",
                                   class_name, class_name, name, PrintExpr(type)));
  }
  auto* pointee = As<Ident>(pointer->X.get());
  // The pointee must be a bare name equal to class_name: for Player, *Player passes, while
  // *pkg.Player and **Player are both refused.
  if (pointee == nullptr || pointee->Name() != class_name) {
    return base::Error(
        fmt::format("constructors of {} values must return a pointer to *{} but {} returns a pointer to {} instead",
                    class_name, class_name, name, PrintExpr(pointer->X)));
  }
  // The record gets its own strings, but its storage belongs to the arena and must not be used
  // after the arena is gone.
  return arena.New<RegistryConstructor>(std::string(class_name), std::string(name));
}

// The text has already lost its slashes: "// godot::constructor((A))" is reported as "could not
// parse constructor comment godot::constructor((A)), many parenthesis".
std::string UnreadableConstructorMessage(std::string_view annotation_text) {
  return fmt::format("could not parse constructor comment {}, many parenthesis", annotation_text);
}

Fatal ConstructorFatal(const base::Error& error) { return {Fatal::Kind::kBadConstructor, error.message()}; }

// Positions in unreadable and own index into annotations, so they must come from that same list.
FatalOr<const RegistryConstructor*> ScanConstructor(std::string_view class_name,
                                                    std::span<const AnnotatedFunction> annotations,
                                                    std::span<const uint32_t> unreadable, uint32_t own,
                                                    base::Arena& arena, Output& out) {
  for (uint32_t position : unreadable) {
    // With unreadable positions 0, 2, 5 and own 3, messages are printed for 0 and 2 only. The
    // early stop relies on ascending order. kNoAnnotation is the largest uint32_t, so when no
    // annotation names the class, all unreadable ones are reported.
    if (position >= own) break;
    out.Write(Stream::kStdout, UnreadableConstructorMessage(annotations[position].annotation.text));
  }
  // Tested after the loop so that the messages appear even for a class without a constructor. It
  // also keeps kNoAnnotation from being used as an index below.
  if (own == kNoAnnotation) return static_cast<const RegistryConstructor*>(nullptr);
  base::Result<const RegistryConstructor*> constructor =
      ValidateConstructor(class_name, *annotations[own].function, arena);
  if (!constructor.ok()) return ConstructorFatal(constructor.error());
  return *constructor;
}

}  // namespace quillon::scan
