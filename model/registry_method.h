#ifndef QUILLON_MODEL_REGISTRY_METHOD_H_
#define QUILLON_MODEL_REGISTRY_METHOD_H_

#include <string>
#include <vector>

#include "model/registry_method_param.h"

namespace quillon::model {

// A method of a class that the engine is to see. Its parameter and result
// records live in the same arena as the method and are not shared.
class RegistryMethod final {
 public:
  // Null entries of `params` and `return_values` are dropped.
  RegistryMethod(std::string class_name, std::string name, std::string alias,
                 std::vector<const RegistryMethodParam*> params,
                 std::vector<const RegistryMethodReturnValue*> return_values);

  // The method's Go name, as declared.
  const std::string& GetName() const { return name_; }
  // The name given by its export annotation, or "".
  const std::string& Alias() const { return alias_; }
  const std::vector<const RegistryMethodParam*>& Arguments() const { return params_; }
  bool HasReturns() const { return !return_values_.empty(); }

  // The engine-side name: VReady gives _ready, Jump stays Jump; see
  // GodotNameFor.
  std::string GodotName() const;
  // "dx gdnative.Real, dy gdnative.Real"; "" without parameters.
  std::string GetParams() const;
  // The result types joined with ", ", without parentheses; "" without
  // results.
  std::string GetReturnValues() const;
  // The call "Move(dx, dy)", or "Ready()" without parameters.
  std::string FunctionCallWithParams() const;
  // The expression that wraps the results in a variant; see
  // NewVariantTypeFor.
  std::string NewVariantType() const;
  // Whether NewVariantType makes a Vector2 or Vector3 variant of two or
  // three float results (see WrapResults).
  bool WrapsResultsInVector() const;

  // The type text of the first result that has no variant conversion (see
  // ResultConverts), or "" when every result has one.
  std::string UnconvertibleResult() const;

  // The receiver's type, that is the class.
  const std::string& class_name() const { return class_name_; }
  const std::vector<const RegistryMethodReturnValue*>& return_values() const { return return_values_; }

 private:
  std::vector<std::string_view> ResultKinds() const;

  std::string class_name_;
  std::string name_;
  std::string alias_;
  std::vector<const RegistryMethodParam*> params_;
  std::vector<const RegistryMethodReturnValue*> return_values_;
};

}  // namespace quillon::model

#endif  // QUILLON_MODEL_REGISTRY_METHOD_H_
