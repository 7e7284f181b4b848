/* The C side of the typed engine calls: what the call helpers of
 * calls.gen.go share. libquillon's headers and library come from pkg-config
 * (quillon.pc), as for package gdnative, so that the package builds from the
 * source tree and from an installed binding alike. Everything is static
 * inline. */
#ifndef QUILLON_BINDING_GODOT_CALLS_H_
#define QUILLON_BINDING_GODOT_CALLS_H_

#include <stdbool.h>
#include <stdint.h>
#include <string.h>

#include <quillon/engine/forwarders.h>
#include <quillon/engine/utf8_string.h>
#include <quillon/entry/library_api.h>

/* A new engine string of size bytes of UTF-8 at text: invalid UTF-8
 * becomes U+FFFD, and the text ends at a NUL (utf8_string.h). */
static inline godot_string quillon_string(const godot_gdnative_core_api_struct *api, const char *text, int size) {
	return quillon_string_of_utf8(api, text, size);
}

/* A new node path of size bytes of UTF-8 at text. */
static inline godot_node_path quillon_node_path(const godot_gdnative_core_api_struct *api, const char *text, int size) {
	godot_string s = quillon_string(api, text, size);
	godot_node_path p;
	go_godot_node_path_new(api, &p, &s);
	go_godot_string_destroy(api, &s);
	return p;
}

/* The number of typed calls refused so far because the object they were
 * made on had been freed (calls.c). */
extern uint64_t quillon_refused_calls;

/* Whether the object at self is still the live object with the instance ID
 * id (0: not checked); a refusal is counted. */
static inline bool quillon_self_live(uintptr_t self, int64_t id) {
	if (id == 0 || (uintptr_t)quillon_instance_from_id(id) == self) return true;
	__atomic_fetch_add(&quillon_refused_calls, 1, __ATOMIC_RELAXED);
	return false;
}

/* A new object of the class, or null when the engine cannot make one. */
static inline void *quillon_construct(const char *class_name) {
	godot_class_constructor make = go_godot_get_class_constructor(quillon_core_api(), class_name);
	return make == NULL ? NULL : make();
}

static inline void quillon_destroy(void *object) { go_godot_object_destroy(quillon_core_api(), object); }

#endif /* QUILLON_BINDING_GODOT_CALLS_H_ */
