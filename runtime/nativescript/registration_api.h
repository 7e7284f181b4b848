/* Registering NativeScript classes from C, or from any language that can call
 * C: the registration of registration.h with plain function pointers and a
 * user pointer that is handed back on every call.
 *
 * Call these from a function of the init list (quillon_set_nativescript_init
 * in runtime/entry/library_api.h), which godot_nativescript_init runs.
 * Each returns true when the engine got the registration; otherwise it
 * reports why as an error on the engine console and returns false.
 *
 * Texts are zero-terminated and UTF-8. The callbacks receive the engine
 * object, the record's method-data text (see registration.h), the instance
 * text where there is an instance, and their own arguments; texts and
 * variants handed to a callback are valid only during the call.
 *
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_NATIVESCRIPT_REGISTRATION_API_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_REGISTRATION_API_H_

#include <stdbool.h>
#include <stdint.h>

#include <quillon/engine/export.h>
#include <quillon/engine/godot_types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Makes an instance and returns its instance text, which the library copies
 * (up to its first zero byte) as soon as the function returns: it must stay
 * readable until then, no longer. Null is the empty text. */
typedef const char *(*quillon_create_func)(void *user, godot_object *object, const char *method_data);
typedef void (*quillon_destroy_func)(void *user, godot_object *object, const char *method_data,
                                     const char *instance);
/* Runs a method with count arguments (count is the engine's, unchanged; 0 or
 * less means args is empty) and returns its result, which the engine takes
 * over. */
typedef godot_variant (*quillon_method_func)(void *user, godot_object *object, const char *method_data,
                                             const char *instance, int64_t count, godot_variant *const *args);
typedef void (*quillon_set_property_func)(void *user, godot_object *object, const char *method_data,
                                          const char *instance, godot_variant *value);
typedef godot_variant (*quillon_get_property_func)(void *user, godot_object *object, const char *method_data,
                                                   const char *instance);

typedef struct quillon_property_attributes {
  godot_method_rpc_mode rset_type;
  godot_int type; /* the property's godot_variant_type */
  godot_property_hint hint;
  const char *hint_string; /* may be null */
  godot_property_usage_flags usage;
  const godot_variant *default_value; /* copied; null is nil */
} quillon_property_attributes;

typedef struct quillon_signal_argument {
  const char *name;
  godot_int type; /* a godot_variant_type */
  godot_property_hint hint;
  const char *hint_string; /* may be null */
  godot_property_usage_flags usage;
  const godot_variant *default_value; /* copied; null is nil */
} quillon_signal_argument;

/* A class `name` deriving from the engine class `base`; instances are made
 * by create and ended by destroy. */
QUILLON_EXPORT bool quillon_register_class(const char *name, const char *base, quillon_create_func create,
                                           quillon_destroy_func destroy, void *user);
/* The same for a class that runs in the editor too. */
QUILLON_EXPORT bool quillon_register_tool_class(const char *name, const char *base, quillon_create_func create,
                                                quillon_destroy_func destroy, void *user);

QUILLON_EXPORT bool quillon_register_method(const char *class_name, const char *method, godot_method_rpc_mode rpc_mode,
                                            quillon_method_func func, void *user);

QUILLON_EXPORT bool quillon_register_property(const char *class_name, const char *path,
                                              const quillon_property_attributes *attributes,
                                              quillon_set_property_func set, quillon_get_property_func get,
                                              void *user);

/* A signal with num_args arguments; default_args holds the default values of
 * its last num_default_args arguments (copied). */
QUILLON_EXPORT bool quillon_register_signal(const char *class_name, const char *name,
                                            const quillon_signal_argument *args, int32_t num_args,
                                            const godot_variant *default_args, int32_t num_default_args);

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_NATIVESCRIPT_REGISTRATION_API_H_ */
