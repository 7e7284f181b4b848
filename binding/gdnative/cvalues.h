/* The C side of the binding's values: helpers that do one engine operation's
 * several calls in one trip through cgo. Each takes the core table from
 * libquillon itself, so Go never holds it. Included by the package's Go
 * files that need them; everything is static inline. */
#ifndef QUILLON_BINDING_GDNATIVE_CVALUES_H_
#define QUILLON_BINDING_GDNATIVE_CVALUES_H_

#include <string.h>
#include <quillon/engine/forwarders.h>
#include <quillon/engine/utf8_string.h>
#include <quillon/entry/library_api.h>

static inline const godot_gdnative_core_api_struct *q_api(void) { return quillon_core_api(); }

/* Invalid UTF-8 becomes U+FFFD; the text ends at a NUL (utf8_string.h). */
static inline void q_string_new(godot_string *dest, const char *text, godot_int size) {
	*dest = quillon_string_of_utf8(q_api(), text, (int)size);
}

static inline godot_variant q_variant_new_node_path(const char *text, godot_int size) {
	const godot_gdnative_core_api_struct *api = q_api();
	godot_string s;
	godot_node_path p;
	godot_variant v;
	q_string_new(&s, text, size);
	go_godot_node_path_new(api, &p, &s);
	go_godot_variant_new_node_path(api, &v, &p);
	go_godot_node_path_destroy(api, &p);
	go_godot_string_destroy(api, &s);
	return v;
}

static inline godot_string q_variant_node_path_string(const godot_variant *v) {
	const godot_gdnative_core_api_struct *api = q_api();
	godot_node_path p = go_godot_variant_as_node_path(api, v);
	godot_string s = go_godot_node_path_as_string(api, &p);
	go_godot_node_path_destroy(api, &p);
	return s;
}

static inline void q_variant_destroy(godot_variant *v) { go_godot_variant_destroy(q_api(), v); }
static inline godot_variant q_variant_copy(const godot_variant *src) {
	godot_variant v;
	go_godot_variant_new_copy(q_api(), &v, src);
	return v;
}
static inline godot_int q_variant_type(const godot_variant *v) { return go_godot_variant_get_type(q_api(), v); }

static inline godot_bool q_variant_as_bool(const godot_variant *v) { return go_godot_variant_as_bool(q_api(), v); }
static inline int64_t q_variant_as_int(const godot_variant *v) { return go_godot_variant_as_int(q_api(), v); }
static inline uint64_t q_variant_as_uint(const godot_variant *v) { return go_godot_variant_as_uint(q_api(), v); }
static inline double q_variant_as_real(const godot_variant *v) { return go_godot_variant_as_real(q_api(), v); }
static inline godot_variant q_variant_new_object(const godot_object *o) {
	godot_variant v;
	go_godot_variant_new_object(q_api(), &v, o);
	return v;
}

/* The composite values, in and out by value: made by the engine for the
 * values it keeps behind a pointer, converted by the engine from variants
 * of other types. Go's forms have the engine's layouts. */
#define Q_VALUE(name)                                                                 \
	static inline godot_variant q_variant_new_##name(godot_##name value) {              \
		godot_variant v;                                                                  \
		go_godot_variant_new_##name(q_api(), &v, &value);                                 \
		return v;                                                                         \
	}                                                                                   \
	static inline godot_##name q_variant_as_##name(const godot_variant *v) {            \
		return go_godot_variant_as_##name(q_api(), v);                                    \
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

static inline godot_int q_rid_id(godot_rid rid) { return go_godot_rid_get_id(q_api(), &rid); }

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
/* args holds n values one after the other, at the offsets given; an
 * offset's complement (negative) is where an object's address is, which the
 * engine takes as the argument itself. */
static inline void q_method_bind_ptrcall(godot_method_bind *mb, godot_object *o, void *args, const int32_t *offsets,
                                         int n, void *ret) {
	const void *pointers[n > 0 ? n : 1];
	for (int i = 0; i < n; i++) {
		pointers[i] = offsets[i] < 0 ? *(void *const *)((char *)args + ~offsets[i]) : (char *)args + offsets[i];
	}
	go_godot_method_bind_ptrcall(q_api(), mb, o, pointers, ret);
}
/* Takes a reference of the object when it is reference-counted (a
 * Reference) and not already on its way out, and tells whether it did:
 * the engine refuses a reference to an object whose count has reached
 * zero. is_class and reference are the binds of Object.is_class and
 * Reference.reference (null when the engine has none: then it takes none). */
static inline bool q_reference_taken(godot_method_bind *is_class, godot_method_bind *reference, godot_object *o) {
	if (o == NULL || is_class == NULL || reference == NULL) return false;
	const godot_gdnative_core_api_struct *api = q_api();
	godot_string name = go_godot_string_chars_to_utf8(api, "Reference");
	const void *args[1] = {&name};
	bool counted = false;
	go_godot_method_bind_ptrcall(api, is_class, o, args, &counted);
	go_godot_string_destroy(api, &name);
	bool taken = false;
	if (counted) go_godot_method_bind_ptrcall(api, reference, o, NULL, &taken);
	return taken;
}
/* The object of an object variant, and whether q_reference_taken took a
 * reference of it: one trip through cgo for both. */
typedef struct {
	godot_object *object;
	bool taken;
} q_held_object;
static inline q_held_object q_variant_object_held(const godot_variant *v, godot_method_bind *is_class,
                                                  godot_method_bind *reference) {
	q_held_object h;
	h.object = go_godot_variant_as_object(q_api(), v);
	h.taken = q_reference_taken(is_class, reference, h.object);
	return h;
}
/* Drops a reference that q_reference_taken took, and frees the object when
 * it was the last. unreference is the bind of Reference.unreference. */
static inline void q_reference_drop(godot_method_bind *unreference, godot_object *o) {
	bool last = false;
	go_godot_method_bind_ptrcall(q_api(), unreference, o, NULL, &last);
	if (last) go_godot_object_destroy(q_api(), o);
}

/* A new engine object of the class, or null when the engine cannot make
 * one. */
static inline godot_object *q_construct(const char *class_name) {
	godot_class_constructor make = go_godot_get_class_constructor(q_api(), class_name);
	return make == NULL ? NULL : make();
}

/* Whether o is of the class named by the size bytes at name, or of one
 * derived from it. is_class is the bind of Object.is_class. */
static inline bool q_is_class(godot_method_bind *is_class, godot_object *o, const char *name, godot_int size) {
	const godot_gdnative_core_api_struct *api = q_api();
	godot_string s;
	q_string_new(&s, name, size);
	const void *args[1] = {&s};
	bool is = false;
	go_godot_method_bind_ptrcall(api, is_class, o, args, &is);
	go_godot_string_destroy(api, &s);
	return is;
}

#endif /* QUILLON_BINDING_GDNATIVE_CVALUES_H_ */
