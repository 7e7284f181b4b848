#include "scan/export_annotation.h"

#include "scan/annotation_text.h"

namespace quillon::scan {

ExportAnnotation ExtractExportedAndAliasFromDoc(const gosyntax::CommentGroup* doc) {
  if (doc == nullptr) return {};
  for (const gosyntax::Comment* comment : doc->List) {
    if (!MayBeAnnotation(comment->Text())) continue;
    const std::string text = AnnotationText(comment->Text());
    if (!text.starts_with("godot::export")) continue;
    // Only the first annotation counts, even when a later one has an alias.
    return {AliasAfterSeparator(text, /*any_case=*/false), true};
  }
  return {};
}

}  // namespace quillon::scan
