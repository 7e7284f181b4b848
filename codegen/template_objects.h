#ifndef QUILLON_CODEGEN_TEMPLATE_OBJECTS_H_
#define QUILLON_CODEGEN_TEMPLATE_OBJECTS_H_

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/arena.h"
#include "gotemplate/bind.h"
#include "model/registrable.h"
#include "model/registry_class.h"
#include "model/registry_method.h"
#include "model/registry_method_param.h"
#include "model/registry_property.h"
#include "model/registry_signal.h"

// The registry records as a template reaches them. Each record gets one
// template object that refers to it and answers the record's MixedCase
// operations (the template's vocabulary) by name, under the type names Go
// gives the records; the method tables in template_objects.cpp list exactly
// those operations, so fields stay out of a template's reach. Lists answer
// with the objects of the records they hold.
//
// Objects are made by TemplateObjects, one per record however often it is
// reached (a signal shared by several classes has one object), and live as
// long as it does; the records must outlive them.
namespace quillon::codegen {

class TemplateObjects;

// The interface the class table holds classes in, named as Go names it.
class RegistrableObject : public gotemplate::Object {
 public:
  static constexpr gotemplate::InterfaceType kInterface{"registry.Registrable", false};
};

class SignalObject final : public gotemplate::BoundObject<SignalObject> {
 public:
  static constexpr std::string_view kTypeName = "*registry.registrySignal";
  static const gotemplate::MethodTable& TemplateMethods();

  explicit SignalObject(const model::RegistrySignal& record) : record_(record) {}

  const std::string& Name() const { return record_.Name(); }
  const std::string& Args() const { return record_.Args(); }
  const std::string& Defaults() const { return record_.Defaults(); }

 private:
  const model::RegistrySignal& record_;
};

class PropertyObject final : public gotemplate::BoundObject<PropertyObject> {
 public:
  static constexpr std::string_view kTypeName = "*registry.registryProperty";
  static const gotemplate::MethodTable& TemplateMethods();

  explicit PropertyObject(const model::RegistryProperty& record) : record_(record) {}

  const std::string& Alias() const { return record_.Alias(); }
  std::string GetConvert() const { return record_.GetConvert(); }
  const std::string& GetFunc(const std::string& first, const std::string& second) const {
    return record_.GetFunc(first, second);
  }
  bool HasConversion() const { return record_.HasConversion(); }
  bool HoldsObject() const { return record_.HoldsObject(); }
  std::string ClassHintString() const { return record_.ClassHintString(); }
  const std::string& Hint() const { return record_.Hint(); }
  const std::string& HintString() const { return record_.HintString(); }
  const std::string& Kind() const { return record_.Kind(); }
  const std::string& Name() const { return record_.Name(); }
  const std::string& RsetType() const { return record_.RsetType(); }
  std::string SetConvert() const { return record_.SetConvert(); }
  const std::string& SetFunc(const std::string& first, const std::string& second) const {
    return record_.SetFunc(first, second);
  }
  const std::string& Usage() const { return record_.Usage(); }

 private:
  const model::RegistryProperty& record_;
};

class ParamObject final : public gotemplate::BoundObject<ParamObject> {
 public:
  static constexpr std::string_view kTypeName = "*registry.registryMethodParam";
  static const gotemplate::MethodTable& TemplateMethods();

  explicit ParamObject(const model::RegistryMethodParam& record) : record_(record) {}

  std::string ConvertFunction() const { return record_.ConvertFunction(); }
  bool HasConversion() const { return record_.HasConversion(); }
  const std::string& Kind() const { return record_.Kind(); }
  const std::string& Name() const { return record_.Name(); }
  bool NamesEngineClass() const { return record_.NamesEngineClass(); }
  bool ReadsByAccessor() const { return record_.ReadsByAccessor(); }

 private:
  const model::RegistryMethodParam& record_;
};

class MethodObject final : public gotemplate::BoundObject<MethodObject> {
 public:
  static constexpr std::string_view kTypeName = "*registry.registryMethod";
  static const gotemplate::MethodTable& TemplateMethods();

  MethodObject(const model::RegistryMethod& record, TemplateObjects& objects);

  const std::string& Alias() const { return record_.Alias(); }
  const std::vector<const ParamObject*>& Arguments() const { return arguments_; }
  std::string FunctionCallWithParams() const { return record_.FunctionCallWithParams(); }
  const std::string& GetName() const { return record_.GetName(); }
  std::string GetParams() const { return record_.GetParams(); }
  std::string GetReturnValues() const { return record_.GetReturnValues(); }
  std::string GodotName() const { return record_.GodotName(); }
  bool HasReturns() const { return record_.HasReturns(); }
  std::string NewVariantType() const { return record_.NewVariantType(); }
  bool WrapsResultsInVector() const { return record_.WrapsResultsInVector(); }
  std::string UnconvertibleResult() const { return record_.UnconvertibleResult(); }

 private:
  const model::RegistryMethod& record_;
  std::vector<const ParamObject*> arguments_;
};

// A class behind the Registrable interface. It answers the operations of
// RegistryClass, the only implementation of Registrable, also those that
// Registrable does not declare.
class ClassObject final : public gotemplate::BoundObject<ClassObject, RegistrableObject> {
 public:
  static constexpr std::string_view kTypeName = "*registry.registryClass";
  static const gotemplate::MethodTable& TemplateMethods();

  ClassObject(const model::RegistryClass& record, TemplateObjects& objects);

  const std::string& Alias() const { return record_.Alias(); }
  const std::string& Constructor() const { return record_.Constructor(); }
  const std::string& Destructor() const { return record_.Destructor(); }
  const std::string& GetBase() const { return record_.GetBase(); }
  std::string GetConstructor() const { return record_.GetConstructor(); }
  std::string GetDestructor() const { return record_.GetDestructor(); }
  std::vector<std::string> GetMethods() const { return record_.GetMethods(); }
  std::vector<std::string> GetProperties() const { return record_.GetProperties(); }
  bool HasConstructor() const { return record_.HasConstructor(); }
  bool HasDestructor() const { return record_.HasDestructor(); }
  const std::vector<const MethodObject*>& Methods() const { return methods_; }
  const std::vector<const PropertyObject*>& Properties() const { return properties_; }
  const std::vector<const SignalObject*>& Signals() const { return signals_; }

 private:
  const model::RegistryClass& record_;
  std::vector<const MethodObject*> methods_;
  std::vector<const PropertyObject*> properties_;
  std::vector<const SignalObject*> signals_;
};

// Makes and keeps the template objects of records: the object of a record
// is made on its first request, with the objects of the records it lists,
// and the same object is returned for every later request.
class TemplateObjects {
 public:
  TemplateObjects() = default;
  TemplateObjects(const TemplateObjects&) = delete;
  TemplateObjects& operator=(const TemplateObjects&) = delete;

  // `registrable` must be a model::RegistryClass.
  const RegistrableObject* Of(const model::Registrable& registrable);
  const MethodObject* Of(const model::RegistryMethod& method);
  const ParamObject* Of(const model::RegistryMethodParam& param);
  const PropertyObject* Of(const model::RegistryProperty& property);
  const SignalObject* Of(const model::RegistrySignal& signal);

 private:
  template <typename Object, typename Record>
  const Object* Find(const Record& record);

  base::Arena arena_;
  std::unordered_map<const void*, const void*> made_;  // record to its object
};

}  // namespace quillon::codegen

#endif  // QUILLON_CODEGEN_TEMPLATE_OBJECTS_H_
