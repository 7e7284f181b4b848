#ifndef QUILLON_GOSYNTAX_STRUCT_TAG_H_
#define QUILLON_GOSYNTAX_STRUCT_TAG_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gosyntax {

// Looks `key` up in a struct tag text (the tag's contents, without its
// back quotes), as reflect.StructTag.Lookup does. The text is read as
// key:"value" pairs separated by spaces: leading spaces are skipped; a key
// runs up to a space, a control character, a colon or a double quote and
// must be followed directly by :" ; the value runs to the next unescaped
// double quote and is unquoted as a Go string literal. The first pair with
// a matching key decides: its value, or absent when its escapes are
// invalid. Reading stops at the first malformed pair, so keys after it are
// absent.
std::optional<std::string> LookupStructTag(std::string_view tag, std::string_view key);

// The keys of the tag's pairs, in order, read as LookupStructTag reads
// them: up to the first malformed pair. Views into `tag`.
std::vector<std::string_view> StructTagKeys(std::string_view tag);

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_STRUCT_TAG_H_
