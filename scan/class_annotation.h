#ifndef QUILLON_SCAN_CLASS_ANNOTATION_H_
#define QUILLON_SCAN_CLASS_ANNOTATION_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gosyntax/ast.h"

// The class annotation, "godot::register", on struct types.
namespace quillon::scan {

// The alias a comment's class annotation gives ("" for none), or nullopt
// when the comment (its raw text) is no class annotation: its annotation
// text, lower-cased, must begin with "godot::register"; the alias follows
// " as ", matched in any letter case.
std::optional<std::string> ReadClassAnnotation(std::string_view raw_comment);

// One class annotation line above a struct type spec.
struct AnnotatedStruct {
  std::string_view name;  // the type's name, as the tree holds it
  const gosyntax::StructType* type;
  std::string alias;
};

// Every class annotation of the file's general declarations, in source
// order: for each type spec whose type is a struct literal, one entry per
// annotation line of its declaration's doc comment (the group above the
// keyword, also for a parenthesised group).
std::vector<AnnotatedStruct> AnnotatedStructs(const gosyntax::File& file);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_CLASS_ANNOTATION_H_
