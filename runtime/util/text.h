#ifndef QUILLON_RUNTIME_UTIL_TEXT_H_
#define QUILLON_RUNTIME_UTIL_TEXT_H_

#include <string>
#include <string_view>

namespace quillon::runtime::util {

// The bytes of a zero-terminated text up to its first zero byte, copied.
// A null pointer gives the empty text. The bytes are not checked for UTF-8.
std::string UnsafeToString(const char* text);

// The same bytes without copying: a view of the engine's bytes in place,
// valid as long as they are. data()[size()] is the terminating zero, so the
// view can be handed back to C as a zero-terminated text. A null pointer
// gives an empty view of a static zero byte.
inline std::string_view UnsafeView(const char* text) {
  return text == nullptr ? std::string_view("", 0) : std::string_view(text);
}

}  // namespace quillon::runtime::util

#endif  // QUILLON_RUNTIME_UTIL_TEXT_H_
