// The six callback registries, one per kind of registered function. They are
// constant-initialised (empty before any code of the process runs), filled by
// registration (registration.h) and read by the instance callbacks
// (callbacks.h); see registry.h for the threading contract.
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_REGISTRIES_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_REGISTRIES_H_

#include "runtime/nativescript/functions.h"
#include "runtime/nativescript/registry.h"

namespace gdnative::nativescript {

extern constinit Registry<CreateFunc> createFuncs;
extern constinit Registry<DestroyFunc> destroyFuncs;
extern constinit Registry<FreeFunc> freeFuncs;
extern constinit Registry<MethodFunc, CMethod> methodFuncs;
extern constinit Registry<SetPropertyFunc> setPropertyFuncs;
extern constinit Registry<GetPropertyFunc, CGetProperty> getPropertyFuncs;

}  // namespace gdnative::nativescript

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_REGISTRIES_H_
