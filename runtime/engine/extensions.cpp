/*
 * Turns signed index arithmetic on the extension pointer array into one call.
 */
#include "runtime/engine/extensions.h"

extern "C" const godot_gdnative_api_struct *cgo_get_ext(const godot_gdnative_api_struct **extensions,
                                                       int32_t index) {
  return extensions[index];
}
