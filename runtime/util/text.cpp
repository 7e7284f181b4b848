/*
 * Copies by way of UnsafeView, so null handling stays in one place.
 */
#include "runtime/util/text.h"

namespace quillon::runtime::util {

std::string UnsafeToString(const char* text) { return std::string(UnsafeView(text)); }

}  // namespace quillon::runtime::util
