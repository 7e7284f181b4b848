/*
 * Pairs struct types with the class annotations above their declarations. AnnotatedStructs walks
 * the tree and ReadClassAnnotation decides for each comment line whether it counts.
 */
#include "scan/class_annotation.h"

#include "scan/annotation_text.h"

namespace quillon::scan {

using namespace gosyntax;

std::optional<std::string> ReadClassAnnotation(std::string_view raw_comment) {
  if (!MayBeAnnotation(raw_comment)) return std::nullopt;
  const std::string text = AnnotationText(raw_comment);
  // Only the prefix is tested, so "godot::registerable" is accepted too.
  if (!HasLowerCasePrefix(text, "godot::register")) return std::nullopt;
  return AliasAfterSeparator(text, /*any_case=*/true);
}

std::vector<AnnotatedStruct> AnnotatedStructs(const File& file) {
  std::vector<AnnotatedStruct> found;
  for (const Decl* decl : file.Decls) {
    auto* general = As<GenDecl>(decl);
    if (general == nullptr || !general->Doc) continue;
    for (const Spec* spec : general->Specs) {
      auto* type_spec = As<TypeSpec>(spec);
      auto* type = type_spec != nullptr ? As<StructType>(type_spec->Type.get()) : nullptr;
      if (type == nullptr) continue;
      // The declaration's comments are read again for each struct, so one annotation above a group
      // of two structs gives two entries.
      for (const Comment* comment : general->Doc->List) {
        if (std::optional<std::string> alias = ReadClassAnnotation(comment->Text())) {
          // The name and type refer into the tree, which must outlive the result; only the alias
          // is owned.
          found.push_back({type_spec->Name->Name(), type, std::move(*alias)});
        }
      }
    }
  }
  return found;
}

}  // namespace quillon::scan
