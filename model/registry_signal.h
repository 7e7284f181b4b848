#ifndef QUILLON_MODEL_REGISTRY_SIGNAL_H_
#define QUILLON_MODEL_REGISTRY_SIGNAL_H_

#include <string>
#include <utility>

namespace quillon::model {

// A signal a class can emit, as a gdnative.Signal literal declares it. The
// three texts are Go source pasted into the generated code as they stand;
// an absent key of the literal leaves its text empty.
class RegistrySignal final {
 public:
  RegistrySignal(std::string name, std::string args, std::string defaults)
      : name_(std::move(name)), args_(std::move(args)), defaults_(std::move(defaults)) {}

  // The literal as written, quotes included ("\"hit\"").
  const std::string& Name() const { return name_; }
  // A Go expression for the argument list.
  const std::string& Args() const { return args_; }
  // A Go expression for the default arguments.
  const std::string& Defaults() const { return defaults_; }

 private:
  std::string name_;
  std::string args_;
  std::string defaults_;
};

}  // namespace quillon::model

#endif  // QUILLON_MODEL_REGISTRY_SIGNAL_H_
