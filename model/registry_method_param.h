#ifndef QUILLON_MODEL_REGISTRY_METHOD_PARAM_H_
#define QUILLON_MODEL_REGISTRY_METHOD_PARAM_H_

#include <string>
#include <utility>

namespace quillon::model {

// One parameter of a registered method. `kind` is the parameter's type text
// (int, gdnative.Real, *godot.Node, ArrayType[byte], MapType[string]int).
class RegistryMethodParam final {
 public:
  RegistryMethodParam(std::string name, std::string kind) : name_(std::move(name)), kind_(std::move(kind)) {}

  const std::string& Name() const { return name_; }
  const std::string& Kind() const { return kind_; }
  // The accessor that reads this argument out of its variant ("AsInt()"),
  // or the type text itself; see ConvertFunctionFor.
  std::string ConvertFunction() const;
  // Whether ConvertFunction is a variant accessor call ("As...()",
  // AsObject() included) rather than a type text; see ReadArgument.
  bool ReadsByAccessor() const;
  // Whether the argument can be taken from a variant at all; false for the
  // array and map forms (see ArgumentConverts).
  bool HasConversion() const;
  // Whether the type names an engine class, godot.X or *godot.X (see
  // NamesEngineClass).
  bool NamesEngineClass() const;

 private:
  std::string name_;
  std::string kind_;
};

// One result of a registered method. It has no template operations; the
// method's renderers read its kind.
class RegistryMethodReturnValue {
 public:
  explicit RegistryMethodReturnValue(std::string kind) : kind_(std::move(kind)) {}

  // The result's type text.
  const std::string& kind() const { return kind_; }

 private:
  std::string kind_;
};

}  // namespace quillon::model

#endif  // QUILLON_MODEL_REGISTRY_METHOD_PARAM_H_
