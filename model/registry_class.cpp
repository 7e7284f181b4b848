/*
 * Collects the records that belong to one class and builds signature text from them on request.
 * The mutators drop null pointers, so the list getters can follow each entry without a test; only
 * the constructor and destructor, which may be missing, are tested on reading. Signatures are
 * built anew on each call and nothing is cached.
 */
#include "model/registry_class.h"

#include <utility>

#include "model/registry_constructor.h"
#include "model/registry_method.h"
#include "model/registry_property.h"

namespace gdnative::registry {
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

registryClass::registryClass(std::string base, std::string alias)
    : base_(std::move(base)), alias_(std::move(alias)) {}

void registryClass::AddMethod(const registryMethod* method) {
  if (method != nullptr) methods_.push_back(method);
}

void registryClass::AddMethods(const std::vector<const registryMethod*>& methods) {
  AppendPresent(methods_, methods);
}

void registryClass::AddProperty(registryProperty* property) {
  if (property != nullptr) properties_.push_back(property);
}

void registryClass::AddProperties(const std::vector<registryProperty*>& properties) {
  AppendPresent(properties_, properties);
}

void registryClass::AddSignal(const registrySignal* signal) {
  if (signal != nullptr) signals_.push_back(signal);
}

void registryClass::AddSignals(const std::vector<const registrySignal*>& signals) {
  AppendPresent(signals_, signals);
}

// A scan over a file without a constructor passes null, so the constructor
// that stays is the one from the last file that had one.
void registryClass::SetConstructor(const registryConstructor* constructor) {
  if (constructor != nullptr) constructor_ = constructor;
}

// Same rule as for the constructor: the last non-null record wins.
void registryClass::SetDestructor(const registryDestructor* destructor) {
  if (destructor != nullptr) destructor_ = destructor;
}

const std::string& registryClass::Constructor() const {
  // The result refers into the record or to the shared empty string, so custom_func() has to
  // return a reference; a value would leave the caller with a dangling one.
  return constructor_ != nullptr ? constructor_->custom_func() : EmptyText();
}

const std::string& registryClass::Destructor() const {
  return destructor_ != nullptr ? destructor_->custom_func() : EmptyText();
}

std::string registryClass::GetConstructor() const {
  if (constructor_ == nullptr) return {};
  // The class name comes from the constructor record, because the class does not store its own.
  return "func " + constructor_->custom_func() + "() *" + constructor_->class_name();
}

std::string registryClass::GetDestructor() const {
  if (destructor_ == nullptr) return {};
  return "func " + destructor_->custom_func() + "()";
}

std::vector<std::string> registryClass::GetMethods() const {
  std::vector<std::string> signatures;
  signatures.reserve(methods_.size());
  for (const registryMethod* method : methods_) {
    // No results still leave the space after the parenthesis.
    signatures.push_back("func " + method->GetName() + "(" + method->GetParams() + ") " + method->GetReturnValues());
  }
  return signatures;
}

std::vector<std::string> registryClass::GetProperties() const {
  std::vector<std::string> names;
  names.reserve(properties_.size());
  // Property pointers are never null here, as both adders skip null.
  for (const registryProperty* property : properties_) names.push_back(property->Name());
  return names;
}

}  // namespace gdnative::registry
