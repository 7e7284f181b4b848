/* The C side of the typed engine calls: what the call helpers of
 * calls.gen.go share. libquillon reaches the game library through package
 * gdnative, which links it whole; this package only includes its headers,
 * and its references to libquillon are weak, so that cgo's link check of
 * this package alone needs no library. Everything is static inline. */
#ifndef QUILLON_BINDING_GODOT_CALLS_H_
#define QUILLON_BINDING_GODOT_CALLS_H_

#include <stdbool.h>
#include <stdint.h>
#include <string.h>

#include "runtime/engine/forwarders.h"
#include "runtime/entry/library_api.h"

#pragma weak quillon_core_api
#pragma weak go_godot_method_bind_get_method
#pragma weak go_godot_method_bind_ptrcall
#pragma weak go_godot_get_class_constructor
#pragma weak go_godot_global_get_singleton
#pragma weak go_godot_object_destroy
#pragma weak go_godot_string_new
#pragma weak go_godot_string_chars_to_utf8_with_len
#pragma weak go_godot_string_destroy
#pragma weak go_godot_string_utf8
#pragma weak go_godot_char_string_get_data
#pragma weak go_godot_char_string_length
#pragma weak go_godot_char_string_destroy
#pragma weak go_godot_node_path_new
#pragma weak go_godot_node_path_as_string
#pragma weak go_godot_node_path_destroy
#pragma weak go_godot_variant_destroy
#pragma weak go_godot_variant_new_array
#pragma weak go_godot_variant_as_array
#pragma weak go_godot_array_destroy
#pragma weak go_godot_variant_new_dictionary
#pragma weak go_godot_variant_as_dictionary
#pragma weak go_godot_dictionary_destroy
#pragma weak go_godot_variant_new_pool_byte_array
#pragma weak go_godot_variant_as_pool_byte_array
#pragma weak go_godot_pool_byte_array_destroy
#pragma weak go_godot_variant_new_pool_int_array
#pragma weak go_godot_variant_as_pool_int_array
#pragma weak go_godot_pool_int_array_destroy
#pragma weak go_godot_variant_new_pool_real_array
#pragma weak go_godot_variant_as_pool_real_array
#pragma weak go_godot_pool_real_array_destroy
#pragma weak go_godot_variant_new_pool_string_array
#pragma weak go_godot_variant_as_pool_string_array
#pragma weak go_godot_pool_string_array_destroy
#pragma weak go_godot_variant_new_pool_vector2_array
#pragma weak go_godot_variant_as_pool_vector2_array
#pragma weak go_godot_pool_vector2_array_destroy
#pragma weak go_godot_variant_new_pool_vector3_array
#pragma weak go_godot_variant_as_pool_vector3_array
#pragma weak go_godot_pool_vector3_array_destroy
#pragma weak go_godot_variant_new_pool_color_array
#pragma weak go_godot_variant_as_pool_color_array
#pragma weak go_godot_pool_color_array_destroy

/* A new engine string of size bytes of UTF-8 at text. */
static inline godot_string quillon_string(const godot_gdnative_core_api_struct *api, const char *text, int size) {
	godot_string s;
	if (size == 0) {
		go_godot_string_new(api, &s);
		return s;
	}
	return go_godot_string_chars_to_utf8_with_len(api, text, size);
}

/* A new node path of size bytes of UTF-8 at text. */
static inline godot_node_path quillon_node_path(const godot_gdnative_core_api_struct *api, const char *text, int size) {
	godot_string s = quillon_string(api, text, size);
	godot_node_path p;
	go_godot_node_path_new(api, &p, &s);
	go_godot_string_destroy(api, &s);
	return p;
}

/* The UTF-8 form of an engine string, which it destroys; the bytes live
 * until quillon_utf8_release. */
typedef struct quillon_utf8 {
	const char *data;
	int size;
	godot_char_string chars;
} quillon_utf8;

static inline quillon_utf8 quillon_utf8_of(godot_string s) {
	const godot_gdnative_core_api_struct *api = quillon_core_api();
	quillon_utf8 t;
	t.chars = go_godot_string_utf8(api, &s);
	t.data = go_godot_char_string_get_data(api, &t.chars);
	t.size = go_godot_char_string_length(api, &t.chars);
	go_godot_string_destroy(api, &s);
	return t;
}

static inline void quillon_utf8_release(godot_char_string chars) {
	go_godot_char_string_destroy(quillon_core_api(), &chars);
}

static inline bool quillon_engine_ready(void) { return quillon_core_api != NULL && quillon_core_api() != NULL; }

static inline void *quillon_method_bind(const char *class_name, const char *method) {
	return go_godot_method_bind_get_method(quillon_core_api(), class_name, method);
}

/* A new object of the class, or null when the engine cannot make one. */
static inline void *quillon_construct(const char *class_name) {
	godot_class_constructor make = go_godot_get_class_constructor(quillon_core_api(), class_name);
	return make == NULL ? NULL : make();
}

static inline void *quillon_singleton(const char *name) {
	return go_godot_global_get_singleton(quillon_core_api(), (char *)name);
}

static inline void quillon_destroy(void *object) { go_godot_object_destroy(quillon_core_api(), object); }

#endif /* QUILLON_BINDING_GODOT_CALLS_H_ */
