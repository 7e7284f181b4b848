/*
 * Builds method records from Go function declarations. ReceiverTypeName tells a caller which class
 * a method belongs to; MethodRecord takes that class name as given, decides whether the method
 * counts, and fills in its signature through LookupParams and LookupReturnValues.
 */
#include "scan/methods.h"

#include <string>

#include "scan/export_annotation.h"
#include "scan/exported_name.h"
#include "scan/type_text.h"

namespace quillon::scan {

using namespace gosyntax;
using model::RegistryMethod;
using model::RegistryMethodParam;
using model::RegistryMethodReturnValue;

Fatal InitFunctionFatal() { return {Fatal::Kind::kInitFunction, std::string(kInitFunctionMessage)}; }

std::string_view ReceiverTypeName(const FuncDecl* function) {
  if (!function->Recv || function->Recv->List.empty()) return "";
  const Expr* type = function->Recv->List.front()->Type;
  // Takes off one star only: "**Player" still leaves a pointer type, which is no identifier and
  // gives "".
  if (auto* star = As<StarExpr>(type)) type = star->X;
  auto* ident = As<Ident>(type);
  return ident != nullptr ? ident->Name() : "";
}

std::vector<const RegistryMethodParam*> LookupParams(const FieldList* params, base::Arena& arena) {
  std::vector<const RegistryMethodParam*> records;
  if (params == nullptr) return records;
  for (const Field* field : params->List) {
    // The empty fallback marks an unsupported type. Only that declaration is skipped; those after
    // it are still read.
    std::string kind = ParseDefault(field->Type, "");
    if (kind.empty()) continue;
    for (size_t i = 0; i < field->Names.size(); ++i) {
      // For "dx, dy gdnative.Real" dx gets a copy and dy the string itself. Moving it any earlier
      // would leave the later names without their type text.
      const bool last = i + 1 == field->Names.size();
      records.push_back(
          arena.New<RegistryMethodParam>(std::string(field->Names[i]->Name()), last ? std::move(kind) : kind));
    }
  }
  return records;
}

std::vector<const RegistryMethodReturnValue*> LookupReturnValues(const FuncDecl* function, base::Arena& arena) {
  std::vector<const RegistryMethodReturnValue*> records;
  const FieldList* results = function->Type->Results;
  if (results == nullptr) return records;
  for (const Field* field : results->List) {
    records.push_back(arena.New<RegistryMethodReturnValue>(ParseDefault(field->Type, "gdnative.Variant")));
  }
  return records;
}

const RegistryMethod* MethodRecord(std::string_view class_name, const FuncDecl* method, base::Arena& arena) {
  ExportAnnotation annotation = ExtractExportedAndAliasFromDoc(method->Doc);
  const std::string_view name = method->Name->Name();
  // The annotation is read even for exported names, as it may carry an alias.
  if (!IsExportedName(name) && !annotation.exported) return nullptr;
  return arena.New<RegistryMethod>(std::string(class_name), std::string(name), std::move(annotation.alias),
                                   LookupParams(method->Type->Params, arena), LookupReturnValues(method, arena));
}

}  // namespace quillon::scan
