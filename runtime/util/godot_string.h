#ifndef QUILLON_RUNTIME_UTIL_GODOT_STRING_H_
#define QUILLON_RUNTIME_UTIL_GODOT_STRING_H_

#include <string_view>

#include "runtime/engine/godot_api.h"

namespace quillon::runtime::util {

// A new engine string holding the UTF-8 text `text`, made through the
// forwarders with the core table `api`. The caller owns it and destroys it
// with godot_string_destroy after use.
//
// An empty text becomes an empty engine string (godot_string_new) without
// any conversion. Otherwise the text is converted to the C library's wide
// characters through iconv (UTF-8 to WCHAR_T, with transliteration) and the
// engine string is made with godot_string_new_with_wide_string, passing the
// text's byte length as the size: the engine stops at the first zero unit,
// so a text with a zero byte inside ends there. When the conversion fails,
// one line goes to standard output,
//   Error decoding string '<text>':  <the conversion's error text>
// and the result is an empty engine string.
//
// The record itself is returned by value: it is the engine's 8-byte handle,
// and the caller's copy is the one it destroys.
godot_string StringAsGodotString(const godot_gdnative_core_api_struct* api, std::string_view text);

}  // namespace quillon::runtime::util

#endif  // QUILLON_RUNTIME_UTIL_GODOT_STRING_H_
