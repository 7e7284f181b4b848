/*
 * Turns the fields of a parsed Go struct into property records. PropertiesOfStruct hands each
 * field to AppendFieldProperties, which decides whether the field counts, makes one arena record
 * per accepted name and fills the records through the MustSet routines. The first refused tag
 * value ends the walk, and the list gathered so far is not returned.
 */
#include "scan/properties.h"

#include <string>

#include "scan/export_annotation.h"
#include "scan/exported_name.h"
#include "scan/property_tag.h"
#include "scan/type_text.h"
#include "model/variant_mapping.h"
#include "gosyntax/struct_tag.h"

namespace quillon::scan {

using namespace gosyntax;
using model::RegistryProperty;

namespace {

// Compares the literal as written, backquotes included, so a double-quoted "-" does not match.
bool TagDropsField(std::string_view tag) { return tag == "`-`" || tag == "`_`" || tag == "`omit`"; }

// The value of `key` in the tag, or `fallback` when the key is absent.
std::string TagValue(std::string_view tag, std::string_view key, std::string_view fallback) {
  std::optional<std::string> value = LookupStructTag(tag, key);
  return value ? std::move(*value) : std::string(fallback);
}

MaybeFatal AppendFieldProperties(const Field& field, base::Arena& arena, std::vector<RegistryProperty*>* out) {
  if (field.Names.empty()) return std::nullopt;
  const std::string type_text = ParseDefault(field.Type, "");
  if (type_text.empty() || type_text == "gdnative.Signal") return std::nullopt;
  const std::string kind = model::PropertyVariantType(type_text);
  const ExportAnnotation annotation = ExtractExportedAndAliasFromDoc(field.Doc);

  // Records are made before the tag is looked at; those of a field dropped below simply stay in
  // the arena.
  std::vector<RegistryProperty*> candidates;
  for (const Ident* name : field.Names) {
    if (!IsExportedName(name->Name()) && !annotation.exported) continue;
    candidates.push_back(arena.New<RegistryProperty>(RegistryProperty::Fields{
        .name = std::string(name->Name()), .alias = annotation.alias, .kind = kind, .gdnative_kind = type_text}));
  }
  // The tag is dereferenced below, so a missing one must leave here.
  if (candidates.empty() || !field.Tag || TagDropsField(field.Tag->Value())) return std::nullopt;

  // Only backquotes are stripped. A double-quoted tag keeps its quotes, and the lookups then find
  // no key in it.
  std::string tag;
  for (char c : field.Tag->Value()) {
    if (c != '`') tag += c;
  }
  const std::string rset = TagValue(tag, "rset_type", "Disabled");
  const std::string usage = TagValue(tag, "usage", "Default");
  const std::string hint = TagValue(tag, "hint", "None");
  const std::optional<std::string> hint_string = LookupStructTag(tag, "hint_string");
  for (RegistryProperty* property : candidates) {
    // The hint comes first because the object check reads it back title-cased: an absent hint and
    // "none" both read as None there.
    if (MaybeFatal fatal = MustSetPropertyTagHint(*property, hint)) return fatal;
    // An engine object is offered from the resources of its class unless
    // the tag asks for another hint.
    if (property->HoldsObject() && property->Hint() == "None") property->set_hint("ResourceType");
    if (MaybeFatal fatal = MustSetPropertyTagRset(*property, rset)) return fatal;
    if (MaybeFatal fatal = MustSetPropertyTagUsage(*property, usage)) return fatal;
    property->set_hint_string(hint_string.value_or(""));
    // Reached only once all three values have passed.
    out->push_back(property);
  }
  return std::nullopt;
}

}  // namespace

FatalOr<std::vector<RegistryProperty*>> PropertiesOfStruct(const StructType& type, base::Arena& arena) {
  std::vector<RegistryProperty*> properties;
  if (!type.Fields) return properties;
  for (const Field* field : type.Fields->List) {
    if (MaybeFatal fatal = AppendFieldProperties(*field, arena, &properties)) return *std::move(fatal);
  }
  return properties;
}

const StructType* StructWithFields(const TypeSpec& spec) {
  auto* type = As<StructType>(spec.Type.get());
  if (type == nullptr || !type->Fields || type->Fields->List.empty()) return nullptr;
  return type;
}

}  // namespace quillon::scan
