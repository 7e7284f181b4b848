#include "gosyntax/struct_tag.h"

#include "strconv/quote.h"

namespace gosyntax {

std::optional<std::string> LookupStructTag(std::string_view tag, std::string_view key) {
  while (!tag.empty()) {
    size_t i = 0;
    while (i < tag.size() && tag[i] == ' ') ++i;
    tag.remove_prefix(i);
    if (tag.empty()) break;

    // A key is a run of non-control characters other than space, quote and
    // colon; it must be followed by :" .
    i = 0;
    while (i < tag.size() && static_cast<unsigned char>(tag[i]) > ' ' && tag[i] != ':' && tag[i] != '"' &&
           tag[i] != 0x7f) {
      ++i;
    }
    if (i == 0 || i + 1 >= tag.size() || tag[i] != ':' || tag[i + 1] != '"') break;
    std::string_view name = tag.substr(0, i);
    tag.remove_prefix(i + 1);

    // The quoted value runs to the next quote not escaped by a backslash.
    i = 1;
    while (i < tag.size() && tag[i] != '"') {
      if (tag[i] == '\\') ++i;
      ++i;
    }
    if (i >= tag.size()) break;
    std::string_view quoted = tag.substr(0, i + 1);
    tag.remove_prefix(i + 1);

    if (name == key) return strconv::Unquote(quoted);
  }
  return std::nullopt;
}

}  // namespace gosyntax
