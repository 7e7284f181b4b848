/*
 * Copies a view of a zero-terminated text into an owned string.
 */
#include "runtime/util/text.h"

namespace gdnative::util {

std::string unsafeToGoString(const char* text) { return std::string(unsafeView(text)); }

}  // namespace gdnative::util
