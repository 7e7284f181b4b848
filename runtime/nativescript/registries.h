// The six callback registries, one per kind of registered function. They are
// constant-initialised (empty before any code of the process runs), filled by
// registration (registration.h) and read by the instance callbacks
// (callbacks.h); see registry.h for the threading contract.
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_REGISTRIES_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_REGISTRIES_H_

#include "runtime/nativescript/functions.h"
#include "runtime/nativescript/registry.h"

namespace quillon::runtime::nativescript {

extern constinit Registry<CreateFunc> create_funcs;
extern constinit Registry<DestroyFunc> destroy_funcs;
extern constinit Registry<FreeFunc> free_funcs;
extern constinit Registry<MethodFunc, CMethod> method_funcs;
extern constinit Registry<SetPropertyFunc> set_property_funcs;
extern constinit Registry<GetPropertyFunc, CGetProperty> get_property_funcs;

}  // namespace quillon::runtime::nativescript

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_REGISTRIES_H_
