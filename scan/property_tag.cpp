#include "scan/property_tag.h"

#include <string>

#include "scan/title_case.h"
#include "model/enums/tables.h"

namespace quillon::scan {
namespace {

using model::RegistryProperty;

// The names as a value must be spelled to be accepted: each key without
// the prefix, its first letter lower-cased (PropertyHintExpRange gives
// expRange, which title-cases back to the key; "exprange" would not).
std::string AcceptedNames(std::span<const std::string_view> keys, std::string_view prefix, std::string_view separator) {
  std::string names;
  for (std::string_view key : keys) {
    if (!names.empty()) names += separator;
    const std::string_view name = key.substr(prefix.size());
    if (name.empty()) continue;
    const char first = name.front();
    names += (first >= 'A' && first <= 'Z') ? static_cast<char>(first - 'A' + 'a') : first;
    names += name.substr(1);
  }
  return names;
}

// How one instance words its refusal: "on property NAME: unknown WHAT
// VALUE, it must be one of" LEAD NAMES TAIL.
struct Refusal {
  // These are views, so the text must outlive the call; the callers pass string literals.
  std::string_view what, lead, tail;
};

// The one routine behind the three instances.
template <typename Table>
MaybeFatal MustSetTag(const Table& table, std::string_view prefix, std::string_view separator, const Refusal& refusal,
                      RegistryProperty& property, std::string_view value,
                      void (RegistryProperty::*store)(std::string)) {
  std::string title = TitleCase(value);
  std::string key;
  key.reserve(prefix.size() + title.size());
  key.append(prefix).append(title);
  if (table.Contains(key)) {
    (property.*store)(std::move(title));
    return std::nullopt;
  }
  std::string message = "on property " + property.Name() + ": unknown " + std::string(refusal.what) + " " +
                        std::string(value) + ", it must be one of" + std::string(refusal.lead) +
                        AcceptedNames(table.Keys(), prefix, separator) + std::string(refusal.tail);
  return Fatal{Fatal::Kind::kBadPropertyTag, std::move(message)};
}

}  // namespace

MaybeFatal MustSetPropertyTagHint(RegistryProperty& property, std::string_view value) {
  return MustSetTag(model::enums::kPropertyHintByName, "PropertyHint", ", ", {"hint", " ", ""}, property, value,
                    &RegistryProperty::set_hint);
}

MaybeFatal MustSetPropertyTagRset(RegistryProperty& property, std::string_view value) {
  return MustSetTag(model::enums::kMethodRpcModeByName, "MethodRpcMode", "\n\t", {"rset_type", ":\n\t", "\n"}, property, value,
                    &RegistryProperty::set_rset);
}

MaybeFatal MustSetPropertyTagUsage(RegistryProperty& property, std::string_view value) {
  return MustSetTag(model::enums::kPropertyUsageFlagsByName, "PropertyUsage", ", ", {"usage", " ", ""}, property, value,
                    &RegistryProperty::set_usage);
}

}  // namespace quillon::scan
