#include "runtime/engine/alloc_helpers.h"

#include <cstddef>
#include <cstdlib>

namespace {

// The size of count elements of element_size bytes. The count is widened
// with its sign first: a negative count becomes a size no allocator can
// satisfy (rather than a large but possible one, as an unsigned widening of
// the 32-bit count would give), so the caller gets null.
size_t ArrayBytes(int32_t count, size_t element_size) {
  return static_cast<size_t>(static_cast<int64_t>(count) * static_cast<int64_t>(element_size));
}

}  // namespace

extern "C" {

godot_signal_argument *go_godot_new_signal_argument(void) {
  return static_cast<godot_signal_argument *>(std::malloc(sizeof(godot_signal_argument)));
}

godot_variant *go_godot_new_variant(void) { return static_cast<godot_variant *>(std::malloc(sizeof(godot_variant))); }

void **go_void_build_array(int32_t count) {
  return static_cast<void **>(std::malloc(ArrayBytes(count, sizeof(void *))));
}

void go_void_add_element(void **array, void *element, int32_t index) { array[index] = element; }

godot_variant **go_godot_variant_build_array(int32_t count) {
  return static_cast<godot_variant **>(std::malloc(ArrayBytes(count, sizeof(godot_variant *))));
}

void go_godot_variant_add_element(godot_variant **array, godot_variant *element, int32_t index) {
  array[index] = element;
}

}  // extern "C"
