/*
 * Finds the engine base by syntax alone: the first field whose type is spelled godot.Something
 * decides, and later fields are not looked at.
 */
#include "scan/base_class.h"

namespace quillon::scan {

using namespace gosyntax;

std::string GetBaseClassName(const StructType* type) {
  if (type == nullptr || !type->Fields) return "";
  for (const Field* field : type->Fields->List) {
    auto* sel = As<SelectorExpr>(field->Type.get());
    if (sel == nullptr) continue;
    auto* qualifier = As<Ident>(sel->X.get());
    // The qualifier is compared as written; imports are not consulted.
    if (qualifier != nullptr && qualifier->Name() == "godot") return "godot." + std::string(sel->Sel->Name());
  }
  return "";
}

}  // namespace quillon::scan
