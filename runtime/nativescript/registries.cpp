/*
 * Gives the six registries their single definition; constinit makes compilation fail should a
 * member ever need code at start-up.
 */
#include "runtime/nativescript/registries.h"

namespace gdnative::nativescript {

constinit Registry<CreateFunc> createFuncs;
constinit Registry<DestroyFunc> destroyFuncs;
constinit Registry<FreeFunc> freeFuncs;
constinit Registry<MethodFunc, CMethod> methodFuncs;
constinit Registry<SetPropertyFunc> setPropertyFuncs;
constinit Registry<GetPropertyFunc, CGetProperty> getPropertyFuncs;

}  // namespace gdnative::nativescript
