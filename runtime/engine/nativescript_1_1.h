/* The NativeScript extension's 1.1 table, which the 1.0 table's chain of
 * newer versions (next) leads to, and the record of instance binding
 * functions that it registers: per-object data of a binding, which the
 * engine allocates on first request and frees with its object.
 *
 * Only the runtime calls these functions, through the table itself: they
 * have no forwarders.
 *
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_ENGINE_NATIVESCRIPT_1_1_H_
#define QUILLON_RUNTIME_ENGINE_NATIVESCRIPT_1_1_H_

#include <quillon/engine/godot_api.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A binding's per-object data: alloc_instance_binding_data makes it for an
 * object the first time get_instance_binding_data asks (global_type_tag is
 * what set_global_type_tag gave the object's class, or null), and
 * free_instance_binding_data is called with it when the object is
 * destroyed, or when the functions are unregistered. The two refcount
 * functions are called when a reference-counted object with such data
 * gains or loses a reference; the second returns whether the binding lets
 * the object die. data is passed to every function; free_func, when set,
 * frees it at unregistration. */
typedef struct godot_instance_binding_functions {
  void *(*alloc_instance_binding_data)(void *data, const void *global_type_tag, godot_object *object);
  void (*free_instance_binding_data)(void *data, void *binding);
  void (*refcount_incremented_instance_binding)(void *data, godot_object *object);
  godot_bool (*refcount_decremented_instance_binding)(void *data, godot_object *object);
  void *data;
  void (*free_func)(void *data);
} godot_instance_binding_functions;

/* A method argument's name, type and hint, for the editor's documentation. */
struct godot_method_arg;

typedef struct godot_gdnative_ext_nativescript_1_1_api_struct {
  unsigned int type;
  godot_gdnative_api_version version;
  const godot_gdnative_api_struct *next;
  void (*godot_nativescript_set_method_argument_information)(void *p_gdnative_handle, const char *p_name,
                                                             const char *p_function_name, int p_num_args,
                                                             const struct godot_method_arg *p_args);
  void (*godot_nativescript_set_class_documentation)(void *p_gdnative_handle, const char *p_name,
                                                     godot_string p_documentation);
  void (*godot_nativescript_set_method_documentation)(void *p_gdnative_handle, const char *p_name,
                                                      const char *p_function_name, godot_string p_documentation);
  void (*godot_nativescript_set_property_documentation)(void *p_gdnative_handle, const char *p_name,
                                                        const char *p_path, godot_string p_documentation);
  void (*godot_nativescript_set_signal_documentation)(void *p_gdnative_handle, const char *p_name,
                                                      const char *p_signal_name, godot_string p_documentation);
  void (*godot_nativescript_set_global_type_tag)(int p_idx, const char *p_name, const void *p_type_tag);
  const void *(*godot_nativescript_get_global_type_tag)(int p_idx, const char *p_name);
  void (*godot_nativescript_set_type_tag)(void *p_gdnative_handle, const char *p_name, const void *p_type_tag);
  const void *(*godot_nativescript_get_type_tag)(const godot_object *p_object);
  int (*godot_nativescript_register_instance_binding_data_functions)(godot_instance_binding_functions p_binding_functions);
  void (*godot_nativescript_unregister_instance_binding_data_functions)(int p_idx);
  void *(*godot_nativescript_get_instance_binding_data)(int p_idx, godot_object *p_object);
  void (*godot_nativescript_profiling_add_data)(const char *p_signature, uint64_t p_line);
} godot_gdnative_ext_nativescript_1_1_api_struct;

QUILLON_STATIC_ASSERT(sizeof(godot_instance_binding_functions) == 6 * sizeof(void *), "binding functions layout");
QUILLON_STATIC_ASSERT(sizeof(godot_gdnative_ext_nativescript_1_1_api_struct) ==
                          QUILLON_API_HEADER_SIZE + 13 * sizeof(void *),
                      "nativescript 1.1 table size");

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_ENGINE_NATIVESCRIPT_1_1_H_ */
