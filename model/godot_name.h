#ifndef QUILLON_MODEL_GODOT_NAME_H_
#define QUILLON_MODEL_GODOT_NAME_H_

#include <string>
#include <string_view>

namespace quillon::model {

// The name under which the engine knows a method whose Go name is
// `go_name`. A name that begins with the character V followed by an
// upper-case second byte stands for an engine virtual: the V becomes "_" and
// the rest is lower-cased as one word (VPhysicsProcess gives
// _physicsprocess). Every other name, among them "", "V" and "Vanish", comes
// back unchanged.
//
// The second byte counts as upper case when it is A to Z or, read as a
// Latin-1 character, an upper-case letter (0xC0 to 0xD6, 0xD8 to 0xDE);
// lower-casing applies the Unicode mapping of ToLowerUnicode.
std::string GodotNameFor(std::string_view go_name);

// `text` with every well-formed UTF-8 sequence decoded, mapped by the Unicode
// simple lower-case mapping (Go's unicode.ToLower: no context rules, so a
// final sigma stays σ and U+0130 becomes a plain i) and encoded again. Bytes
// that do not form a well-formed sequence (stray continuation bytes,
// overlong forms, surrogates, truncated sequences) are copied unchanged, one
// by one, where Go's strings.ToLower would write U+FFFD.
std::string ToLowerUnicode(std::string_view text);

}  // namespace quillon::model

#endif  // QUILLON_MODEL_GODOT_NAME_H_
