/*
 * Answers questions about a parameter by passing its type text to the shared mapping functions;
 * the parameter's name plays no part.
 */
#include "model/registry_method_param.h"

#include "model/variant_mapping.h"

namespace gdnative::registry {

std::string registryMethodParam::ConvertFunction() const { return ConvertFunctionFor(kind_); }

bool registryMethodParam::ReadsByAccessor() const { return ReadArgument(kind_).ByAccessor(); }

bool registryMethodParam::HasConversion() const { return ArgumentConverts(kind_); }

// The qualifier is needed: a plain NamesEngineClass would find this member, which takes no
// argument.
bool registryMethodParam::NamesEngineClass() const { return registry::NamesEngineClass(kind_); }

}  // namespace gdnative::registry
