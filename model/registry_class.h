#ifndef QUILLON_MODEL_REGISTRY_CLASS_H_
#define QUILLON_MODEL_REGISTRY_CLASS_H_

#include <string>
#include <vector>

#include "model/registrable.h"

namespace gdnative::registry {

// The record of one registrable class, not a registry of classes (that is
// the ClassTable). Its own name is not stored: it is the key under
// which the class table keeps the record. The type scan creates it with its
// base and alias; the member scans fill the rest through the mutators, one
// file at a time. Lists keep insertion order; records are referred to, not
// copied, and must outlive the class (they share its arena).
class registryClass final : public Registrable {
 public:
  // A class with no constructor, no destructor and empty lists.
  registryClass(std::string base, std::string alias);

  void AddMethod(const registryMethod* method) override;
  void AddMethods(const std::vector<const registryMethod*>& methods) override;
  void AddProperties(const std::vector<registryProperty*>& properties) override;
  void AddSignal(const registrySignal* signal) override;
  void AddSignals(const std::vector<const registrySignal*>& signals) override;
  const std::string& Constructor() const override;
  const std::string& Destructor() const override;
  const std::string& GetBase() const override { return base_; }
  std::string GetConstructor() const override;
  std::string GetDestructor() const override;
  std::vector<std::string> GetMethods() const override;
  std::vector<std::string> GetProperties() const override;
  const std::vector<const registryMethod*>& Methods() const override { return methods_; }
  const std::vector<registryProperty*>& Properties() const override { return properties_; }
  void SetConstructor(const registryConstructor* constructor) override;
  void SetDestructor(const registryDestructor* destructor) override;
  const std::vector<const registrySignal*>& Signals() const override { return signals_; }

  // Not part of Registrable; the template reaches them behind it.
  void AddProperty(registryProperty* property);
  // The name after " as " in the class annotation, or "".
  const std::string& Alias() const { return alias_; }
  bool HasConstructor() const { return constructor_ != nullptr; }
  bool HasDestructor() const { return destructor_ != nullptr; }

  // The stored records, or null, for C++ callers.
  const registryConstructor* constructor_record() const { return constructor_; }
  const registryDestructor* destructor_record() const { return destructor_; }

 private:
  std::string base_;
  std::string alias_;
  const registryConstructor* constructor_ = nullptr;
  const registryDestructor* destructor_ = nullptr;
  std::vector<const registryMethod*> methods_;
  std::vector<registryProperty*> properties_;
  std::vector<const registrySignal*> signals_;
};

}  // namespace gdnative::registry

#endif  // QUILLON_MODEL_REGISTRY_CLASS_H_
