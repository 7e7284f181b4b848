#ifndef QUILLON_CODEGEN_REGISTRY_DATA_H_
#define QUILLON_CODEGEN_REGISTRY_DATA_H_

#include <functional>
#include <map>
#include <string>

#include "codegen/template_objects.h"
#include "gotemplate/bind.h"
#include "model/class_table.h"

namespace quillon::codegen {

// What the code template receives: the package name and its classes, whose
// records it reaches through their template objects. The records of the
// class table are referred to, not copied, and must outlive the data.
class RegistryData final : public gotemplate::BoundObject<RegistryData> {
 public:
  static constexpr std::string_view kTypeName = "generate.RegistryData";
  static const gotemplate::MethodTable& TemplateMethods();

  // Class name to class object, in the order of the class table.
  using ClassObjects = std::map<std::string, const RegistrableObject*, std::less<>>;

  RegistryData(std::string package, const model::ClassTable& classes);

  const std::string& Package() const { return package_; }
  const ClassObjects& Classes() const { return classes_; }
  // "gdnative.SetNativeScriptInit(nativeScriptInitEnemy, nativeScriptInitPlayer)":
  // one init function per class, in the order of the class table.
  std::string GDNativeInit() const;

 private:
  std::string package_;
  TemplateObjects objects_;
  ClassObjects classes_;
};

}  // namespace quillon::codegen

#endif  // QUILLON_CODEGEN_REGISTRY_DATA_H_
