#ifndef QUILLON_SCAN_EXPORT_ANNOTATION_H_
#define QUILLON_SCAN_EXPORT_ANNOTATION_H_

#include <string>

#include "gosyntax/ast.h"

namespace quillon::scan {

// What a doc comment says about exporting a method or a struct field.
struct ExportAnnotation {
  std::string alias;      // the name after " as ", or ""
  bool exported = false;  // whether the group holds an export annotation

  bool operator==(const ExportAnnotation&) const = default;
};

// Reads the first comment of `doc` whose annotation text begins with
// "godot::export" (case-sensitive, unlike the other annotations):
// "godot::export as jump" exports under the alias jump. A null group, or
// one without such a comment, gives {"", false}. Never fails, prints
// nothing.
ExportAnnotation ExtractExportedAndAliasFromDoc(const gosyntax::CommentGroup* doc);

}  // namespace quillon::scan

#endif  // QUILLON_SCAN_EXPORT_ANNOTATION_H_
