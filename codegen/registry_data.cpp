/*
 * Gathers a package name and one template object per class, and lets a template reach them, and
 * the init call built from the class names, by name.
 */
#include "codegen/registry_data.h"

#include <utility>

namespace quillon::codegen {

const gotemplate::MethodTable& RegistryData::TemplateMethods() {
  static const gotemplate::MethodTable table = {
      gotemplate::Bind("Classes", &RegistryData::Classes),
      gotemplate::Bind("GDNativeInit", &RegistryData::GDNativeInit),
      gotemplate::Bind("Package", &RegistryData::Package),
  };
  return table;
}

RegistryData::RegistryData(std::string package, const model::ClassTable& classes) : package_(std::move(package)) {
  // Each table entry is dereferenced, so none may be null; classes_ keeps only the pointer that
  // objects_ returns.
  for (const auto& [name, registrable] : classes) classes_.emplace(name, objects_.Of(*registrable));
}

std::string RegistryData::GDNativeInit() const {
  std::string names;
  for (const auto& [name, object] : classes_) {
    // With no classes the result is the call with empty parentheses.
    if (!names.empty()) names += ", ";
    names += "nativeScriptInit";
    names += name;
  }
  return "gdnative.SetNativeScriptInit(" + names + ")";
}

}  // namespace quillon::codegen
