#ifndef QUILLON_SCAN_WARNINGS_H_
#define QUILLON_SCAN_WARNINGS_H_

#include <string>
#include <vector>

#include "model/class_table.h"
#include "gosyntax/ast.h"

// What a package's author probably got wrong and the scans pass over
// without a word: the warnings of `quillc build`. They are found beside the
// scans, from the same trees and the same readers of annotations, tags and
// types, and never change what the scans make or print.
namespace quillon::scan {

// One warning: where it points and what it says (no position, no line
// break).
struct Warning {
  gosyntax::Pos pos;
  std::string message;
};

// The tag keys the property scan reads.
inline constexpr std::string_view kPropertyTagKeys[] = {"hint", "hint_string", "rset_type", "usage"};

// The warnings of one package, whose files are given in path order and
// whose classes the type scan found (`classes`), in position order:
//   - a tag key the property scan does not read, on a field of a class that
//     holds at least one key it reads (`hintstring:"..."` beside `hint:`);
//   - a constructor or destructor annotation naming no type of the
//     package, or a type that is no class;
//   - a member of a class left out of the engine's view or given without a
//     conversion: a method parameter or a result, or a tagged property,
//     whose type has no variant conversion (maps, slices, channels,
//     functions, error);
//   - a comment that begins with "godot:" but not "godot::", which reads
//     like an annotation and is none.
std::vector<Warning> PackageWarnings(const std::vector<const gosyntax::File*>& files, const model::ClassTable& classes);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_WARNINGS_H_
