#ifndef QUILLON_BASE_FILEPATH_H_
#define QUILLON_BASE_FILEPATH_H_

#include <initializer_list>
#include <string>
#include <string_view>

// Lexical operations on slash-separated paths, with the semantics of Go's
// path/filepath on Unix. None of them touches the file system.
namespace base::filepath {

// The shortest path equivalent to `path` by purely lexical processing:
// repeated separators collapse, "." elements go, an inner ".." removes the
// element before it, and ".." at the start of a rooted path goes. An empty
// path becomes ".".
std::string Clean(std::string_view path);

// Joins the non-empty elements with "/" and cleans the result. Returns the
// empty string when every element is empty.
std::string Join(std::initializer_list<std::string_view> elements);

// The last element of `path`, trailing separators ignored. "" gives ".",
// and a path of separators only gives "/".
std::string Base(std::string_view path);

bool IsAbs(std::string_view path);

}  // namespace base::filepath

#endif  // QUILLON_BASE_FILEPATH_H_
