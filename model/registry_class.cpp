#include "model/registry_class.h"

#include <utility>

#include "model/registry_constructor.h"
#include "model/registry_method.h"
#include "model/registry_property.h"

namespace quillon::model {
namespace {

// What Constructor() and Destructor() refer to when there is nothing stored.
const std::string& EmptyText() {
  // The static gives the returned reference an object that outlives the call.
  static const std::string empty;
  return empty;
}

// T is deduced as a const record for methods and signals and as a mutable one for properties.
// `entries` must not be `list` itself, since push_back may move the elements under the loop.
template <typename T>
void AppendPresent(std::vector<T*>& list, const std::vector<T*>& entries) {
  for (T* entry : entries) {
    if (entry != nullptr) list.push_back(entry);
  }
}

}  // namespace

RegistryClass::RegistryClass(std::string base, std::string alias)
    : base_(std::move(base)), alias_(std::move(alias)) {}

void RegistryClass::AddMethod(const RegistryMethod* method) {
  if (method != nullptr) methods_.push_back(method);
}

void RegistryClass::AddMethods(const std::vector<const RegistryMethod*>& methods) {
  AppendPresent(methods_, methods);
}

void RegistryClass::AddProperty(RegistryProperty* property) {
  if (property != nullptr) properties_.push_back(property);
}

void RegistryClass::AddProperties(const std::vector<RegistryProperty*>& properties) {
  AppendPresent(properties_, properties);
}

void RegistryClass::AddSignal(const RegistrySignal* signal) {
  if (signal != nullptr) signals_.push_back(signal);
}

void RegistryClass::AddSignals(const std::vector<const RegistrySignal*>& signals) {
  AppendPresent(signals_, signals);
}

// A scan over a file without a constructor passes null, so the constructor
// that stays is the one from the last file that had one.
void RegistryClass::SetConstructor(const RegistryConstructor* constructor) {
  if (constructor != nullptr) constructor_ = constructor;
}

void RegistryClass::SetDestructor(const RegistryDestructor* destructor) {
  if (destructor != nullptr) destructor_ = destructor;
}

const std::string& RegistryClass::Constructor() const {
  return constructor_ != nullptr ? constructor_->custom_func() : EmptyText();
}

const std::string& RegistryClass::Destructor() const {
  return destructor_ != nullptr ? destructor_->custom_func() : EmptyText();
}

std::string RegistryClass::GetConstructor() const {
  if (constructor_ == nullptr) return {};
  return "func " + constructor_->custom_func() + "() *" + constructor_->class_name();
}

std::string RegistryClass::GetDestructor() const {
  if (destructor_ == nullptr) return {};
  return "func " + destructor_->custom_func() + "()";
}

std::vector<std::string> RegistryClass::GetMethods() const {
  std::vector<std::string> signatures;
  signatures.reserve(methods_.size());
  for (const RegistryMethod* method : methods_) {
    // No results still leave the space after the parenthesis.
    signatures.push_back("func " + method->GetName() + "(" + method->GetParams() + ") " + method->GetReturnValues());
  }
  return signatures;
}

std::vector<std::string> RegistryClass::GetProperties() const {
  std::vector<std::string> names;
  names.reserve(properties_.size());
  for (const RegistryProperty* property : properties_) names.push_back(property->Name());
  return names;
}

}  // namespace quillon::model
