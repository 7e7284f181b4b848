/* The C side of the binding's values: helpers that do one engine operation's
 * several calls in one trip through cgo. Each takes the core table from
 * libquillon itself, so Go never holds it. Included by the package's Go
 * files that need them; everything is static inline. */
#ifndef QUILLON_BINDING_GDNATIVE_CVALUES_H_
#define QUILLON_BINDING_GDNATIVE_CVALUES_H_

#include <string.h>
#include "runtime/engine/forwarders.h"
#include "runtime/entry/library_api.h"

static inline const godot_gdnative_core_api_struct *q_api(void) { return quillon_core_api(); }

static inline int q_ready(void) { return quillon_core_api() != NULL; }

static inline void q_string_new(godot_string *dest, const char *text, godot_int size) {
	const godot_gdnative_core_api_struct *api = q_api();
	if (size == 0) {
		go_godot_string_new(api, dest);
	} else {
		*dest = go_godot_string_chars_to_utf8_with_len(api, text, size);
	}
}

static inline const wchar_t *q_string_wide(const godot_string *s, godot_int *size) {
	const godot_gdnative_core_api_struct *api = q_api();
	*size = go_godot_string_length(api, s);
	return go_godot_string_wide_str(api, s);
}

static inline void q_string_destroy(godot_string *s) { go_godot_string_destroy(q_api(), s); }

static inline void q_variant_new_string(godot_variant *dest, const char *text, godot_int size) {
	godot_string s;
	q_string_new(&s, text, size);
	go_godot_variant_new_string(q_api(), dest, &s);
	go_godot_string_destroy(q_api(), &s);
}

static inline void q_variant_as_string(const godot_variant *v, godot_string *dest) {
	*dest = go_godot_variant_as_string(q_api(), v);
}

static inline void q_variant_new_node_path(godot_variant *dest, const char *text, godot_int size) {
	const godot_gdnative_core_api_struct *api = q_api();
	godot_string s;
	godot_node_path p;
	q_string_new(&s, text, size);
	go_godot_node_path_new(api, &p, &s);
	go_godot_variant_new_node_path(api, dest, &p);
	go_godot_node_path_destroy(api, &p);
	go_godot_string_destroy(api, &s);
}

static inline void q_variant_node_path_string(const godot_variant *v, godot_string *dest) {
	const godot_gdnative_core_api_struct *api = q_api();
	godot_node_path p = go_godot_variant_as_node_path(api, v);
	*dest = go_godot_node_path_as_string(api, &p);
	go_godot_node_path_destroy(api, &p);
}

static inline void q_variant_destroy(godot_variant *v) { go_godot_variant_destroy(q_api(), v); }
static inline void q_variant_copy(godot_variant *dest, const godot_variant *src) {
	go_godot_variant_new_copy(q_api(), dest, src);
}
static inline godot_int q_variant_type(const godot_variant *v) { return go_godot_variant_get_type(q_api(), v); }

static inline godot_bool q_variant_as_bool(const godot_variant *v) { return go_godot_variant_as_bool(q_api(), v); }
static inline int64_t q_variant_as_int(const godot_variant *v) { return go_godot_variant_as_int(q_api(), v); }
static inline uint64_t q_variant_as_uint(const godot_variant *v) { return go_godot_variant_as_uint(q_api(), v); }
static inline double q_variant_as_real(const godot_variant *v) { return go_godot_variant_as_real(q_api(), v); }
static inline godot_object *q_variant_as_object(const godot_variant *v) {
	return go_godot_variant_as_object(q_api(), v);
}
static inline void q_variant_new_object(godot_variant *dest, const godot_object *o) {
	go_godot_variant_new_object(q_api(), dest, o);
}
static inline void q_variant_new_uint(godot_variant *dest, uint64_t u) { go_godot_variant_new_uint(q_api(), dest, u); }

/* The values the engine keeps behind a pointer, and those converted by the */
/* engine from other types: copied whole between the engine's form and Go's, */
/* whose layouts are the same. */
#define Q_VALUE(name)                                                                          \
	static inline void q_variant_new_##name(godot_variant *dest, const void *value) {            \
		go_godot_variant_new_##name(q_api(), dest, (const godot_##name *)value);                  \
	}                                                                                            \
	static inline void q_variant_as_##name(const godot_variant *v, void *dest) {                 \
		godot_##name value = go_godot_variant_as_##name(q_api(), v);                              \
		memcpy(dest, &value, sizeof value);                                                       \
	}
Q_VALUE(vector2)
Q_VALUE(vector3)
Q_VALUE(rect2)
Q_VALUE(transform2d)
Q_VALUE(plane)
Q_VALUE(quat)
Q_VALUE(aabb)
Q_VALUE(basis)
Q_VALUE(transform)
Q_VALUE(color)
Q_VALUE(rid)

static inline godot_int q_rid_id(const void *rid) { return go_godot_rid_get_id(q_api(), (const godot_rid *)rid); }

/* Pool arrays of fixed-size elements, copied in one piece. */
#define Q_POOL(name, elem)                                                                           \
	static inline void q_variant_new_##name(godot_variant *dest, const void *data, godot_int n) {      \
		const godot_gdnative_core_api_struct *api = q_api();                                            \
		godot_##name p;                                                                                 \
		go_godot_##name##_new(api, &p);                                                                 \
		if (n > 0) {                                                                                    \
			go_godot_##name##_resize(api, &p, n);                                                         \
			godot_##name##_write_access *w = go_godot_##name##_write(api, &p);                            \
			memcpy((void *)go_godot_##name##_write_access_ptr(api, w), data, (size_t)n * sizeof(elem));   \
			go_godot_##name##_write_access_destroy(api, w);                                               \
		}                                                                                               \
		go_godot_variant_new_##name(api, dest, &p);                                                     \
		go_godot_##name##_destroy(api, &p);                                                             \
	}                                                                                                 \
	static inline godot_int q_variant_as_##name(const godot_variant *v, godot_##name *dest) {          \
		*dest = go_godot_variant_as_##name(q_api(), v);                                                 \
		return go_godot_##name##_size(q_api(), dest);                                                   \
	}                                                                                                 \
	static inline void q_##name##_take(godot_##name *p, void *data, godot_int n) {                     \
		const godot_gdnative_core_api_struct *api = q_api();                                            \
		if (n > 0) {                                                                                    \
			godot_##name##_read_access *r = go_godot_##name##_read(api, p);                               \
			memcpy(data, (const void *)go_godot_##name##_read_access_ptr(api, r), (size_t)n * sizeof(elem)); \
			go_godot_##name##_read_access_destroy(api, r);                                                \
		}                                                                                               \
		go_godot_##name##_destroy(api, p);                                                              \
	}
Q_POOL(pool_byte_array, uint8_t)
Q_POOL(pool_int_array, godot_int)
Q_POOL(pool_real_array, godot_real)
Q_POOL(pool_vector2_array, godot_vector2)
Q_POOL(pool_vector3_array, godot_vector3)
Q_POOL(pool_color_array, godot_color)

/* Pool arrays of texts, one element at a time. */
static inline void q_pool_string_array_new(godot_pool_string_array *p) { go_godot_pool_string_array_new(q_api(), p); }
static inline void q_pool_string_array_append(godot_pool_string_array *p, const char *text, godot_int size) {
	godot_string s;
	q_string_new(&s, text, size);
	go_godot_pool_string_array_append(q_api(), p, &s);
	go_godot_string_destroy(q_api(), &s);
}
static inline void q_variant_new_pool_string_array(godot_variant *dest, godot_pool_string_array *p) {
	go_godot_variant_new_pool_string_array(q_api(), dest, p);
	go_godot_pool_string_array_destroy(q_api(), p);
}
static inline godot_int q_variant_as_pool_string_array(const godot_variant *v, godot_pool_string_array *dest) {
	*dest = go_godot_variant_as_pool_string_array(q_api(), v);
	return go_godot_pool_string_array_size(q_api(), dest);
}
static inline void q_pool_string_array_get(const godot_pool_string_array *p, godot_int i, godot_string *dest) {
	*dest = go_godot_pool_string_array_get(q_api(), p, i);
}
static inline void q_pool_string_array_destroy(godot_pool_string_array *p) {
	go_godot_pool_string_array_destroy(q_api(), p);
}

/* Arrays and dictionaries, element by element. */
static inline void q_array_new(godot_array *a) { go_godot_array_new(q_api(), a); }
static inline void q_array_append(godot_array *a, const godot_variant *v) { go_godot_array_append(q_api(), a, v); }
static inline void q_variant_new_array(godot_variant *dest, godot_array *a) {
	go_godot_variant_new_array(q_api(), dest, a);
	go_godot_array_destroy(q_api(), a);
}
static inline godot_int q_variant_as_array(const godot_variant *v, godot_array *dest) {
	*dest = go_godot_variant_as_array(q_api(), v);
	return go_godot_array_size(q_api(), dest);
}
static inline void q_array_get(const godot_array *a, godot_int i, godot_variant *dest) {
	*dest = go_godot_array_get(q_api(), a, i);
}
static inline void q_array_destroy(godot_array *a) { go_godot_array_destroy(q_api(), a); }

static inline void q_dictionary_new(godot_dictionary *d) { go_godot_dictionary_new(q_api(), d); }
static inline void q_dictionary_set(godot_dictionary *d, const godot_variant *k, const godot_variant *v) {
	go_godot_dictionary_set(q_api(), d, k, v);
}
static inline void q_variant_new_dictionary(godot_variant *dest, godot_dictionary *d) {
	go_godot_variant_new_dictionary(q_api(), dest, d);
	go_godot_dictionary_destroy(q_api(), d);
}
/* The dictionary and its keys, as an array; the count of keys. */
static inline godot_int q_variant_as_dictionary(const godot_variant *v, godot_dictionary *dest, godot_array *keys) {
	*dest = go_godot_variant_as_dictionary(q_api(), v);
	*keys = go_godot_dictionary_keys(q_api(), dest);
	return go_godot_array_size(q_api(), keys);
}
static inline void q_dictionary_get(const godot_dictionary *d, const godot_variant *k, godot_variant *dest) {
	*dest = go_godot_dictionary_get(q_api(), d, k);
}
static inline void q_dictionary_destroy(godot_dictionary *d) { go_godot_dictionary_destroy(q_api(), d); }

/* Engine methods, found by class and name, called with variants or with
 * pointers to their arguments in the engine's own forms. */
static inline godot_method_bind *q_method_bind(const char *class_name, const char *method) {
	return go_godot_method_bind_get_method(q_api(), class_name, method);
}
static inline void q_method_bind_call(godot_method_bind *mb, godot_object *o, godot_variant *args, int n,
                                      godot_variant *result, godot_variant_call_error *error) {
	const godot_variant *pointers[n > 0 ? n : 1];
	for (int i = 0; i < n; i++) pointers[i] = &args[i];
	*result = go_godot_method_bind_call(q_api(), mb, o, pointers, n, error);
}
/* args holds n values one after the other, at the offsets given. */
static inline void q_method_bind_ptrcall(godot_method_bind *mb, godot_object *o, void *args, const int32_t *offsets,
                                         int n, void *ret) {
	const void *pointers[n > 0 ? n : 1];
	for (int i = 0; i < n; i++) pointers[i] = (char *)args + offsets[i];
	go_godot_method_bind_ptrcall(q_api(), mb, o, pointers, ret);
}
static inline godot_object *q_singleton(char *name) { return go_godot_global_get_singleton(q_api(), name); }

#endif /* QUILLON_BINDING_GDNATIVE_CVALUES_H_ */
