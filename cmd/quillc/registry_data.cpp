/*
 * Gives the code template its named access to a package's name and classes, and composes the call
 * that registers their init functions.
 */
#include "cmd/quillc/registry_data.h"

namespace quillc {

const gotemplate::MethodTable& RegistryData::TemplateMethods() {
  static const gotemplate::MethodTable table = {
      gotemplate::Bind("Classes", &RegistryData::Classes),
      gotemplate::Bind("GDNativeInit", &RegistryData::GDNativeInit),
      gotemplate::Bind("Package", &RegistryData::Package),
  };
  return table;
}

// Separators go before every name but the first; an empty class table gives
// "gdnative.SetNativeScriptInit()".
std::string RegistryData::GDNativeInit() const {
  std::string names;
  for (const auto& [name, registrable] : *classes_) {
    if (!names.empty()) names += ", ";
    names += "nativeScriptInit";
    names += name;
  }
  return "gdnative.SetNativeScriptInit(" + names + ")";
}

}  // namespace quillc
