#ifndef QUILLON_GDNATIVE_REGISTRY_UNICODE_LOWER_H_
#define QUILLON_GDNATIVE_REGISTRY_UNICODE_LOWER_H_

#include <string>
#include <string_view>

namespace gdnative::registry {

// The Unicode simple lower-case mapping of one code point (Unicode 13, as Go
// 1.19 applies it): one code point in, one out, with no context rules, so a
// final sigma stays σ and U+0130 becomes a plain i. Code points without a
// lower-case form, and values that are not code points, come back unchanged.
char32_t ToLowerRune(char32_t rune);

// `text` with every well-formed UTF-8 sequence decoded, mapped by
// ToLowerRune and encoded again. Bytes that do not form a well-formed
// sequence (stray continuation bytes, overlong forms, surrogates, truncated
// sequences) are copied unchanged, one by one.
std::string ToLowerUnicode(std::string_view text);

}  // namespace gdnative::registry

#endif  // QUILLON_GDNATIVE_REGISTRY_UNICODE_LOWER_H_
