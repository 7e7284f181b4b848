#ifndef QUILLON_MODEL_LIBRARY_PREFIX_H_
#define QUILLON_MODEL_LIBRARY_PREFIX_H_

#include <string>
#include <string_view>

namespace quillon::model {

// The qualifier under which type texts and generated code name the binding
// library's own types and functions.
inline constexpr std::string_view kLibraryPrefix = "gdnative.";

// `text` with every occurrence of kLibraryPrefix removed, wherever it
// stands, in one left-to-right pass: "ArrayType[gdnative.Vector2]" gives
// "ArrayType[Vector2]". Occurrences that only form once another one is
// removed stay, as they do with Go's strings.ReplaceAll.
std::string WithoutLibraryPrefix(std::string_view text);

}  // namespace quillon::model

#endif  // QUILLON_MODEL_LIBRARY_PREFIX_H_
