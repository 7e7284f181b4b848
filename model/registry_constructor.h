#ifndef QUILLON_MODEL_REGISTRY_CONSTRUCTOR_H_
#define QUILLON_MODEL_REGISTRY_CONSTRUCTOR_H_

#include <string>
#include <utility>

namespace quillon::model {

// What the constructor and destructor records share: a package-level
// function that serves one class. The two derived types keep a destructor
// from ever being stored as a constructor.
class ClassFunction {
 public:
  // The struct the function serves.
  const std::string& class_name() const { return class_name_; }
  // The function's name.
  const std::string& custom_func() const { return custom_func_; }

 protected:
  ClassFunction(std::string class_name, std::string custom_func)
      : class_name_(std::move(class_name)), custom_func_(std::move(custom_func)) {}

 private:
  std::string class_name_;
  std::string custom_func_;
};

// The function that creates instances: it takes no arguments and returns a
// pointer to the class's struct.
class RegistryConstructor final : public ClassFunction {
 public:
  RegistryConstructor(std::string class_name, std::string custom_func)
      : ClassFunction(std::move(class_name), std::move(custom_func)) {}
};

// The function that destroys an instance: it takes no arguments and returns
// nothing.
class RegistryDestructor final : public ClassFunction {
 public:
  RegistryDestructor(std::string class_name, std::string custom_func)
      : ClassFunction(std::move(class_name), std::move(custom_func)) {}
};

}  // namespace quillon::model

#endif  // QUILLON_MODEL_REGISTRY_CONSTRUCTOR_H_
