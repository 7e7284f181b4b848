#include "runtime/nativescript/registries.h"

namespace quillon::runtime::nativescript {

constinit Registry<CreateFunc> create_funcs;
constinit Registry<DestroyFunc> destroy_funcs;
constinit Registry<FreeFunc> free_funcs;
constinit Registry<MethodFunc, CMethod> method_funcs;
constinit Registry<SetPropertyFunc> set_property_funcs;
constinit Registry<GetPropertyFunc, CGetProperty> get_property_funcs;

}  // namespace quillon::runtime::nativescript
