/* The C side of the engine plumbing that the binding's packages share:
 * readiness, method binds, texts. libquillon's headers and library come
 * from pkg-config (quillon.pc), as for the packages that use this one.
 * Everything is static inline. */
#ifndef QUILLON_BINDING_INTERNAL_ENGINE_ENGINE_H_
#define QUILLON_BINDING_INTERNAL_ENGINE_ENGINE_H_

#include <stdbool.h>
#include <stdint.h>
#include <string.h>

#include <quillon/engine/forwarders.h>
#include <quillon/engine/utf8_string.h>
#include <quillon/entry/library_api.h>

/* Whether the engine has initialised the library: before that, and after
 * it terminates, there is no core table to call. */
static inline bool qe_ready(void) { return quillon_core_api != NULL && quillon_core_api() != NULL; }

static inline void *qe_method_bind(const char *class_name, const char *method) {
	return go_godot_method_bind_get_method(quillon_core_api(), class_name, method);
}

/* The outcome of a variant call: the engine's error code (0: none), the
 * argument it refused and the type it expected there. */
typedef struct {
	int error, argument, expected;
} qe_call_status;

typedef struct {
	godot_variant result;
	qe_call_status status;
} qe_call_result;

/* Calls mb on o with the n variants at args, one after the other. */
static inline qe_call_result qe_method_bind_call(uintptr_t mb, uintptr_t o, godot_variant *args, int n) {
	const godot_variant *pointers[n > 0 ? n : 1];
	for (int i = 0; i < n; i++) pointers[i] = &args[i];
	godot_variant_call_error e;
	memset(&e, 0, sizeof e);
	qe_call_result r;
	r.result = go_godot_method_bind_call(quillon_core_api(), (godot_method_bind *)mb, (godot_object *)o, pointers, n, &e);
	r.status.error = (int)e.error;
	r.status.argument = e.argument;
	r.status.expected = (int)e.expected;
	return r;
}

static inline void *qe_singleton(const char *name) {
	return go_godot_global_get_singleton(quillon_core_api(), (char *)name);
}

/* A text's wide characters and their count, as the engine holds them. The
 * engine's strings are one pointer, to data the engine counts references
 * to: the helpers take them by value and work on the copy, so that Go
 * hands C no address of its own (which would move its variable to the
 * heap). */
typedef struct {
	const wchar_t *text;
	godot_int size;
} qe_wide_text;

static inline qe_wide_text qe_string_wide(godot_string s) {
	const godot_gdnative_core_api_struct *api = quillon_core_api();
	qe_wide_text w = {NULL, go_godot_string_length(api, &s)};
	w.text = go_godot_string_wide_str(api, &s);
	return w;
}

/* A new engine string of size bytes of UTF-8 at text: invalid UTF-8
 * becomes U+FFFD, and the text ends at a NUL (utf8_string.h). */
static inline godot_string qe_string_new(const char *text, int size) {
	return quillon_string_of_utf8(quillon_core_api(), text, size);
}

static inline void qe_string_destroy(godot_string s) { go_godot_string_destroy(quillon_core_api(), &s); }

static inline godot_string qe_variant_as_string(const godot_variant *v) {
	return go_godot_variant_as_string(quillon_core_api(), v);
}

#endif /* QUILLON_BINDING_INTERNAL_ENGINE_ENGINE_H_ */
