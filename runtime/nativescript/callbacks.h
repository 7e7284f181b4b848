/* The instance callbacks: the six gateways whose addresses go into the
 * engine's callback records, and the six exported callbacks they forward to.
 *
 *   gateway (record slot)                      callback
 *   cgo_gateway_create_func (create)           go_create_func
 *   cgo_gateway_destroy_func (destroy)         go_destroy_func
 *   cgo_gateway_free_func (free_func)          go_free_func
 *   cgo_gateway_method_func (method)           go_method_func
 *   cgo_gateway_property_set_func (set)        go_set_property_func
 *   cgo_gateway_property_get_func (get)        go_get_property_func
 *
 * A gateway passes its arguments on unchanged and returns the callback's
 * result unchanged. A callback looks up the function registered under the
 * record's method-data text in its registry (registries.h) and calls it with
 * the engine object, the method-data text, the instance text (the user data
 * that create returned) and its other arguments:
 *
 * - go_create_func returns a new copy, from the C allocator, of the text
 *   that the create function returned, up to its first zero byte. The engine
 *   keeps it as the instance's user data; the library never releases it.
 * - go_method_func refuses a call with more than 50 arguments ("Too many
 *   arguments. Invalid method."): the method is not called and the result
 *   is nil. A count of 0 or less gives the method an empty list and the
 *   count unchanged.
 * - go_method_func and go_get_property_func return the 24 bytes at the
 *   returned Variant's base; a method or getter registered from C
 *   (registration_api.h) is called directly and returns its variant itself.
 *
 * Failures never reach the engine as anything but a nil variant (or, for
 * create, an empty instance text): a method-data text with no registered
 * function, a returned Variant with a null base, or an exception from the
 * registered function calls nothing further, reads nothing through null and
 * is reported as an error on the engine console.
 *
 * With the debug switch on, create, destroy, free and method write a trace
 * line through the standard line logger.
 *
 * Any engine thread may call these, several at a time; nothing here takes a
 * lock. Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_CALLBACKS_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_CALLBACKS_H_

#include <stdint.h>

#include "runtime/engine/export.h"
#include "runtime/engine/godot_types.h"

#ifdef __cplusplus
extern "C" {
#endif

QUILLON_LINK_ONLY char *go_create_func(godot_object *object, const char *method_data);
QUILLON_LINK_ONLY void go_destroy_func(godot_object *object, const char *method_data, const char *user_data);
QUILLON_LINK_ONLY void go_free_func(const char *method_data);
QUILLON_LINK_ONLY godot_variant go_method_func(godot_object *object, const char *method_data, const char *user_data,
                                            int32_t count, godot_variant **args);
QUILLON_LINK_ONLY void go_set_property_func(godot_object *object, const char *method_data, const char *user_data,
                                         godot_variant *value);
QUILLON_LINK_ONLY godot_variant go_get_property_func(godot_object *object, const char *method_data,
                                                  const char *user_data);

QUILLON_LINK_ONLY void *cgo_gateway_create_func(godot_object *object, void *method_data);
QUILLON_LINK_ONLY void cgo_gateway_destroy_func(godot_object *object, void *method_data, void *user_data);
QUILLON_LINK_ONLY void cgo_gateway_free_func(void *method_data);
QUILLON_LINK_ONLY godot_variant cgo_gateway_method_func(godot_object *object, void *method_data, void *user_data,
                                                     int num_args, godot_variant **args);
QUILLON_LINK_ONLY void cgo_gateway_property_set_func(godot_object *object, void *method_data, void *user_data,
                                                  godot_variant *value);
QUILLON_LINK_ONLY godot_variant cgo_gateway_property_get_func(godot_object *object, void *method_data,
                                                           void *user_data);

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_NATIVESCRIPT_CALLBACKS_H_ */
