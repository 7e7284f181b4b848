#include "gdnative/registry/godot_name.h"

#include "gdnative/registry/unicode_lower.h"

namespace gdnative::registry {
namespace {

// The test looks at a single byte, not at the decoded character: a name
// such as "VÄrger" qualifies through its UTF-8 lead byte 0xC3, which is
// Latin-1 Ã.
bool IsLatin1Upper(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xD6) || (byte >= 0xD8 && byte <= 0xDE);
}

}  // namespace

std::string GodotNameFor(std::string_view go_name) {
  // A lone "V" has no second character to test, so it is an ordinary name.
  if (go_name.size() < 2 || go_name[0] != 'V' || !IsLatin1Upper(static_cast<unsigned char>(go_name[1]))) {
    return std::string(go_name);
  }
  std::string name = "_";
  name += ToLowerUnicode(go_name.substr(1));
  return name;
}

}  // namespace gdnative::registry
