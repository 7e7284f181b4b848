#ifndef QUILLON_GOTEMPLATE_PARSER_H_
#define QUILLON_GOTEMPLATE_PARSER_H_

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/arena.h"
#include "base/error.h"
#include "gotemplate/node.h"

// The template parser: Go's text/template/parse, with its three tokens of
// lookahead, its error texts ("template: NAME:LINE: message") and its rules
// for {{define}} and {{block}}. One call parses one source text into the
// top-level tree plus one tree per definition.
namespace gotemplate {

// Every tree of a template set by name; the trees live in an arena.
using TreeMap = std::map<std::string, Tree*, std::less<>>;

struct ParseOptions {
  // Whether a name may be called as a function; the parser rejects other
  // identifiers with "function %q not defined".
  std::function<bool(std::string_view)> has_function;
  // Nesting limits. Go 1.23 has none and overflows its stack instead; later
  // Go versions stop parenthesised pipelines at 10000.
  int max_paren_depth = 10000;
  int max_control_depth = 10000;
};

// Parses `text` as the template `name` and adds its trees to `trees` as Go's
// parse.Parse does (an empty redefinition keeps the earlier tree; a second
// non-empty one is an error). On error `trees` may hold some of the trees.
// `text` must outlive the trees, which are allocated in `arena`.
base::Status Parse(std::string_view name, std::string_view text, const ParseOptions& options,
                   base::Arena* arena, TreeMap* trees);

}  // namespace gotemplate

#endif  // QUILLON_GOTEMPLATE_PARSER_H_
