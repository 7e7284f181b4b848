/*
 * Turns C strings into borrowed views or owned copies, with a null pointer read as empty.
 */
#include "gdnative/util/text.h"

namespace gdnative::util {

std::string unsafeToGoString(const char* text) { return std::string(unsafeView(text)); }

std::string_view unsafeView(const char* text) {
  if (text == nullptr) return std::string_view("", 0);
  return std::string_view(text);
}

}  // namespace gdnative::util
