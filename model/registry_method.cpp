#include "model/registry_method.h"

#include <string_view>
#include <utility>

#include "model/godot_name.h"
#include "model/variant_mapping.h"

namespace quillon::model {
namespace {

template <typename T>
std::vector<const T*> WithoutAbsent(std::vector<const T*> entries) {
  std::erase(entries, nullptr);
  return entries;
}

// Joins what `piece` makes of each entry with ", ".
template <typename T, typename Piece>
std::string JoinEach(const std::vector<const T*>& entries, Piece piece) {
  // The separator goes before each entry but the first, so no entries give "" and dx, dy give "dx,
  // dy".
  std::string out;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) out += ", ";
    out += piece(*entries[i]);
  }
  return out;
}

}  // namespace

RegistryMethod::RegistryMethod(std::string class_name, std::string name, std::string alias,
                               std::vector<const RegistryMethodParam*> params,
                               std::vector<const RegistryMethodReturnValue*> return_values)
    : class_name_(std::move(class_name)),
      name_(std::move(name)),
      alias_(std::move(alias)),
      params_(WithoutAbsent(std::move(params))),
      return_values_(WithoutAbsent(std::move(return_values))) {}

std::string RegistryMethod::GodotName() const { return GodotNameFor(name_); }

std::string RegistryMethod::GetParams() const {
  return JoinEach(params_, [](const RegistryMethodParam& p) { return p.Name() + " " + p.Kind(); });
}

std::string RegistryMethod::GetReturnValues() const {
  return JoinEach(return_values_, [](const RegistryMethodReturnValue& r) { return r.kind(); });
}

std::string RegistryMethod::FunctionCallWithParams() const {
  return name_ + "(" + JoinEach(params_, [](const RegistryMethodParam& p) { return p.Name(); }) + ")";
}

std::string RegistryMethod::UnconvertibleResult() const {
  for (const RegistryMethodReturnValue* result : return_values_) {
    if (!ResultConverts(result->kind())) return result->kind();
  }
  return "";
}

std::vector<std::string_view> RegistryMethod::ResultKinds() const {
  std::vector<std::string_view> kinds;
  kinds.reserve(return_values_.size());
  for (const RegistryMethodReturnValue* result : return_values_) kinds.push_back(result->kind());
  return kinds;
}

std::string RegistryMethod::NewVariantType() const { return NewVariantTypeFor(ResultKinds()); }

bool RegistryMethod::WrapsResultsInVector() const {
  return WrapResults(ResultKinds()).form == ResultWrapping::Form::kVector;
}

}  // namespace quillon::model
