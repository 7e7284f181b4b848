#ifndef QUILLON_CMD_QUILLC_REGISTRY_DATA_H_
#define QUILLON_CMD_QUILLC_REGISTRY_DATA_H_

#include <string>

#include "scan/package_index.h"
#include "gotemplate/bind.h"

namespace quillc {

// What the code template receives: the package name and its class table,
// whose records it reaches through their operations. The table is referred
// to, not copied.
class RegistryData final : public gotemplate::BoundObject<RegistryData> {
 public:
  static constexpr std::string_view kTypeName = "generate.RegistryData";
  static const gotemplate::MethodTable& TemplateMethods();

  RegistryData(std::string package, const gdnative::ast::ClassTable& classes)
      : package_(std::move(package)), classes_(&classes) {}

  const std::string& Package() const { return package_; }
  const gdnative::ast::ClassTable& Classes() const { return *classes_; }
  // "gdnative.SetNativeScriptInit(nativeScriptInitEnemy, nativeScriptInitPlayer)":
  // one init function per class, in the order of the class table.
  std::string GDNativeInit() const;

 private:
  std::string package_;
  const gdnative::ast::ClassTable* classes_;
};

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_REGISTRY_DATA_H_
