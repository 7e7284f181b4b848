/*
 * Turns one Go function declaration into the registry record of a method. ReceiverTypeName tells
 * the caller which class the method belongs to, and MethodRecord then decides whether it is
 * registered and gathers its parameters and results through the two lookup functions.
 */
#include "scan/methods.h"

#include <string>

#include "scan/export_annotation.h"
#include "scan/exported_name.h"
#include "scan/type_text.h"

namespace gdnative::ast {

using namespace gosyntax;
using registry::registryMethod;
using registry::registryMethodParam;
using registry::registryMethodReturnValue;

Fatal InitFunctionFatal() { return {Fatal::Kind::kInitFunction, std::string(kInitFunctionMessage)}; }

std::string_view ReceiverTypeName(const FuncDecl* function) {
  if (!function->Recv || function->Recv->List.empty()) return "";
  const Expr* type = function->Recv->List.front()->Type;
  // One star is removed at most, so **Player is still a pointer here, fails the identifier test
  // and gives "".
  if (auto* star = As<StarExpr>(type)) type = star->X;
  auto* ident = As<Ident>(type);
  return ident != nullptr ? ident->Name() : "";
}

std::vector<const registryMethodParam*> lookupParams(const FieldList* params, base::Arena& arena) {
  std::vector<const registryMethodParam*> records;
  if (params == nullptr) return records;
  for (const Field* field : params->List) {
    std::string kind = parseDefault(field->Type, "");
    // An empty text marks an unsupported type, and the whole declaration is dropped with all its
    // names.
    if (kind.empty()) continue;
    for (size_t i = 0; i < field->Names.size(); ++i) {
      // The last name takes the string by move, the earlier ones copy it: for "dx, dy
      // gdnative.Real" dx copies and dy moves.
      const bool last = i + 1 == field->Names.size();
      records.push_back(
          arena.New<registryMethodParam>(std::string(field->Names[i]->Name()), last ? std::move(kind) : kind));
    }
  }
  return records;
}

std::vector<const registryMethodReturnValue*> lookupReturnValues(const FuncDecl* function, base::Arena& arena) {
  std::vector<const registryMethodReturnValue*> records;
  const FieldList* results = function->Type->Results;
  if (results == nullptr) return records;
  for (const Field* field : results->List) {
    // With this fallback a result is not dropped, so the count matches the declarations.
    records.push_back(arena.New<registryMethodReturnValue>(parseDefault(field->Type, "gdnative.Variant")));
  }
  return records;
}

const registryMethod* MethodRecord(std::string_view class_name, const FuncDecl* method, base::Arena& arena) {
  ExportAnnotation annotation = extractExportedAndAliasFromDoc(method->Doc);
  const std::string_view name = method->Name->Name();
  // Either condition is enough; an exported name still keeps the alias read above.
  if (!IsExportedName(name) && !annotation.exported) return nullptr;
  return arena.New<registryMethod>(std::string(class_name), std::string(name), std::move(annotation.alias),
                                   lookupParams(method->Type->Params, arena), lookupReturnValues(method, arena));
}

}  // namespace gdnative::ast
