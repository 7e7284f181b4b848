/*
 * Answers a parameter's conversion questions by passing its type text to the rules of
 * model/variant_mapping.
 */
#include "model/registry_method_param.h"

#include "model/variant_mapping.h"

namespace quillon::model {

std::string RegistryMethodParam::ConvertFunction() const { return ConvertFunctionFor(kind_); }

bool RegistryMethodParam::ReadsByAccessor() const { return ReadArgument(kind_).ByAccessor(); }

bool RegistryMethodParam::HasConversion() const { return ArgumentConverts(kind_); }

// The model:: qualifier is needed because the member hides the free function of the same name.
bool RegistryMethodParam::NamesEngineClass() const { return model::NamesEngineClass(kind_); }

}  // namespace quillon::model
