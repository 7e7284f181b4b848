/* Memory for engine records and arrays of pointers, for callers that cannot
 * allocate C memory themselves (the Go side of the library).
 *
 * Every block comes from the C allocator (malloc), uninitialised, and belongs
 * to the caller, who releases it with free(). The helpers keep no state.
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_ENGINE_ALLOC_HELPERS_H_
#define QUILLON_RUNTIME_ENGINE_ALLOC_HELPERS_H_

#include <stdint.h>

#include <quillon/engine/export.h>
#include <quillon/engine/godot_types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One signal-argument record (52 bytes); null when the allocator fails. */
QUILLON_LINK_ONLY godot_signal_argument *go_godot_new_signal_argument(void);

/* One variant (24 bytes); null when the allocator fails. */
QUILLON_LINK_ONLY godot_variant *go_godot_new_variant(void);

/* An array of count untyped pointers (count * 8 bytes), for argument lists
 * such as godot_method_bind_ptrcall takes. count is widened with its sign
 * before the multiplication, so a negative count asks for an impossible size
 * and yields null, as does a failing allocator. */
QUILLON_LINK_ONLY void **go_void_build_array(int32_t count);

/* Stores element at position index of array. index is not checked: the
 * caller keeps it below the count the array was built with. */
QUILLON_LINK_ONLY void go_void_add_element(void **array, void *element, int32_t index);

/* An array of count variant pointers (count * 8 bytes), for argument lists
 * such as godot_method_bind_call takes; count as for go_void_build_array. */
QUILLON_LINK_ONLY godot_variant **go_godot_variant_build_array(int32_t count);

/* Stores the pointer element itself at position index of array: the array
 * refers to the caller's variant, which must outlive the array's use. index
 * is not checked. */
QUILLON_LINK_ONLY void go_godot_variant_add_element(godot_variant **array, godot_variant *element, int32_t index);

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_ENGINE_ALLOC_HELPERS_H_ */
