/* Registration with the Go package's trampolines (trampolines.c) as the
 * callbacks; index is the registered Go function's place in its table. */
#ifndef QUILLON_BINDING_GDNATIVE_TRAMPOLINES_H_
#define QUILLON_BINDING_GDNATIVE_TRAMPOLINES_H_

#include <stdbool.h>
#include <stdint.h>

#include "runtime/nativescript/registration_api.h"

bool quillon_go_register_class(const char *name, const char *base, uintptr_t index, bool tool);
bool quillon_go_register_method(const char *class_name, const char *method, godot_method_rpc_mode rpc_mode,
                                uintptr_t index);
bool quillon_go_register_property(const char *class_name, const char *path,
                                  const quillon_property_attributes *attributes, uintptr_t index);

#endif /* QUILLON_BINDING_GDNATIVE_TRAMPOLINES_H_ */
