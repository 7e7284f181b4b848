#ifndef QUILLON_MODEL_REGISTRY_CLASS_H_
#define QUILLON_MODEL_REGISTRY_CLASS_H_

#include <string>
#include <vector>

#include "model/registrable.h"

namespace quillon::model {

// The record of one registrable class, not a registry of classes (that is
// the ClassTable). Its own name is not stored: it is the key under
// which the class table keeps the record. The type scan creates it with its
// base and alias; the member scans fill the rest through the mutators, one
// file at a time. Lists keep insertion order; records are referred to, not
// copied, and must outlive the class (they share its arena).
class RegistryClass final : public Registrable {
 public:
  // A class with no constructor, no destructor and empty lists.
  RegistryClass(std::string base, std::string alias);

  void AddMethod(const RegistryMethod* method) override;
  void AddMethods(const std::vector<const RegistryMethod*>& methods) override;
  void AddProperties(const std::vector<RegistryProperty*>& properties) override;
  void AddSignal(const RegistrySignal* signal) override;
  void AddSignals(const std::vector<const RegistrySignal*>& signals) override;
  const std::string& Constructor() const override;
  const std::string& Destructor() const override;
  const std::string& GetBase() const override { return base_; }
  std::string GetConstructor() const override;
  std::string GetDestructor() const override;
  std::vector<std::string> GetMethods() const override;
  std::vector<std::string> GetProperties() const override;
  const std::vector<const RegistryMethod*>& Methods() const override { return methods_; }
  const std::vector<RegistryProperty*>& Properties() const override { return properties_; }
  void SetConstructor(const RegistryConstructor* constructor) override;
  void SetDestructor(const RegistryDestructor* destructor) override;
  const std::vector<const RegistrySignal*>& Signals() const override { return signals_; }

  // Not part of Registrable; the template reaches them behind it.
  void AddProperty(RegistryProperty* property);
  // The name after " as " in the class annotation, or "".
  const std::string& Alias() const { return alias_; }
  bool HasConstructor() const { return constructor_ != nullptr; }
  bool HasDestructor() const { return destructor_ != nullptr; }

  // The stored records, or null, for C++ callers.
  const RegistryConstructor* constructor_record() const { return constructor_; }
  const RegistryDestructor* destructor_record() const { return destructor_; }

 private:
  std::string base_;
  std::string alias_;
  const RegistryConstructor* constructor_ = nullptr;
  const RegistryDestructor* destructor_ = nullptr;
  std::vector<const RegistryMethod*> methods_;
  std::vector<RegistryProperty*> properties_;
  std::vector<const RegistrySignal*> signals_;
};

}  // namespace quillon::model

#endif  // QUILLON_MODEL_REGISTRY_CLASS_H_
