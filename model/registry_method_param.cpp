#include "model/registry_method_param.h"

#include "model/variant_conversion.h"

namespace gdnative::registry {

std::string registryMethodParam::ConvertFunction() const { return ConvertFunctionFor(kind_); }

}  // namespace gdnative::registry
