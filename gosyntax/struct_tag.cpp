#include "gosyntax/struct_tag.h"

#include "strconv/quote.h"

namespace gosyntax {
namespace {

// Reads the next key:"value" pair of `tag` into `name` and `quoted` (the
// value with its quotes) and drops it from `tag`; false at the end or at a
// malformed pair.
bool NextPair(std::string_view& tag, std::string_view& name, std::string_view& quoted) {
  size_t i = 0;
  while (i < tag.size() && tag[i] == ' ') ++i;
  tag.remove_prefix(i);
  if (tag.empty()) return false;

  // A key is a run of non-control characters other than space, quote and
  // colon; it must be followed by :" .
  i = 0;
  while (i < tag.size() && static_cast<unsigned char>(tag[i]) > ' ' && tag[i] != ':' && tag[i] != '"' &&
         tag[i] != 0x7f) {
    ++i;
  }
  if (i == 0 || i + 1 >= tag.size() || tag[i] != ':' || tag[i + 1] != '"') return false;
  name = tag.substr(0, i);
  tag.remove_prefix(i + 1);

  // The quoted value runs to the next quote not escaped by a backslash.
  i = 1;
  while (i < tag.size() && tag[i] != '"') {
    if (tag[i] == '\\') ++i;
    ++i;
  }
  if (i >= tag.size()) return false;
  quoted = tag.substr(0, i + 1);
  tag.remove_prefix(i + 1);
  return true;
}

}  // namespace

std::optional<std::string> LookupStructTag(std::string_view tag, std::string_view key) {
  std::string_view name, quoted;
  while (NextPair(tag, name, quoted)) {
    if (name == key) return strconv::Unquote(quoted);
  }
  return std::nullopt;
}

std::vector<std::string_view> StructTagKeys(std::string_view tag) {
  std::vector<std::string_view> keys;
  std::string_view name, quoted;
  while (NextPair(tag, name, quoted)) keys.push_back(name);
  return keys;
}

}  // namespace gosyntax
