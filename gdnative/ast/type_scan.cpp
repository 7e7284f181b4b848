/*
 * Builds the table of Go struct types that a doc comment marks for registration, then completes
 * each entry. findRegistrableTypes creates the registryClass objects in the arena, keyed by type
 * name; LookupRegistrableTypeDeclarations then indexes the package once for all those names and
 * lets the index fill each class.
 */
#include "gdnative/ast/type_scan.h"

#include <vector>

#include "gdnative/ast/annotation_text.h"
#include "gdnative/ast/base_class.h"
#include "gdnative/ast/package_index.h"
#include "gdnative/registry/registry_class.h"

namespace gdnative::ast {

using namespace gosyntax;
using registry::registryClass;

namespace {

// The class annotation of one comment: nullopt when the comment is none,
// else its alias ("" when it gives none).
std::optional<std::string> ClassAnnotation(std::string_view raw_comment) {
  // The prefix sought below contains colons itself, so this cheap test drops ordinary comments
  // before any text is built.
  if (raw_comment.find(':') == std::string_view::npos) return std::nullopt;
  const std::string text = AnnotationText(raw_comment);
  if (!HasLowerCasePrefix(text, "godot::register")) return std::nullopt;
  return AliasAfterSeparator(text, /*any_case=*/true);
}

// Needs a non-null Doc, which the caller checks. The doc comment belongs to the whole declaration,
// so in a grouped type ( ... ) it applies to each struct in the group.
void RegisterTypes(const GenDecl& declaration, base::Arena& arena, ClassTable* table) {
  for (const Spec* spec : declaration.Specs) {
    auto* type_spec = As<TypeSpec>(spec);
    auto* type = type_spec != nullptr ? As<StructType>(type_spec->Type.get()) : nullptr;
    if (type == nullptr) continue;
    // Every annotation line makes a fresh class; the last one stays.
    for (const Comment* comment : declaration.Doc->List) {
      std::optional<std::string> alias = ClassAnnotation(comment->Text());
      if (!alias) continue;
      auto* registrable = arena.New<registryClass>(getBaseClassName(type), std::move(*alias));
      (*table)[std::string(type_spec->Name->Name())] = registrable;
    }
  }
}

}  // namespace

ClassTable findRegistrableTypes(const Package& package, base::Arena& arena) {
  ClassTable table;
  for (const auto& [path, file] : package.Files) {
    for (const Decl* decl : file->Decls) {
      auto* general = As<GenDecl>(decl);
      if (general != nullptr && general->Doc) RegisterTypes(*general, arena, &table);
    }
  }
  return table;
}

FatalOr<ClassTable> LookupRegistrableTypeDeclarations(const Package& package, base::Arena& arena, Output& out) {
  ClassTable table = findRegistrableTypes(package, arena);
  if (table.empty()) return table;
  std::vector<std::string> names;
  names.reserve(table.size());
  for (const auto& [name, registrable] : table) names.push_back(name);
  const PackageIndex index(package, std::move(names), arena);
  size_t id = 0;
  // The id is the name's position in the vector given to the index: the first entry gets 0, the
  // second 1. Both loops must therefore walk the table in the same order, with no insertion or
  // removal between them. The first fatal result ends the lookup, and no table is returned.
  for (const auto& [name, registrable] : table) {
    if (MaybeFatal fatal = index.FillClass(id++, *registrable, arena, out)) return *std::move(fatal);
  }
  return table;
}

}  // namespace gdnative::ast
