/*
 * Sums up one class as a line of text: its engine name, its engine base, and how many methods,
 * properties and signals get registered. The counts apply the conversion test to methods and
 * properties, while signals are all counted.
 */
#include "cmd/quillc/registration_summary.h"

#include <algorithm>

#include "model/registry_class.h"
#include "model/registry_method.h"
#include "model/registry_property.h"

namespace quillc {
namespace {

std::string Count(size_t n, std::string_view singular, std::string_view plural) {
  // Zero takes the plural, as in "0 signals".
  return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}

}  // namespace

std::string EngineName(std::string_view go_name, const quillon::model::Registrable& registrable) {
  // Every class of a table is a RegistryClass (model/class_table.h).
  const auto& record = static_cast<const quillon::model::RegistryClass&>(registrable);
  return record.Alias().empty() ? std::string(go_name) : record.Alias();
}

std::string EngineBase(const quillon::model::Registrable& registrable) {
  const std::string& base = registrable.GetBase();
  // The 6 is the length of "godot.", so godot.Node2D gives Node2D. A base without that prefix, an
  // empty one included, gives Reference.
  return base.rfind("godot.", 0) == 0 ? base.substr(6) : "Reference";
}

void WriteRegistrationLine(std::ostream& out, std::string_view go_name,
                           const quillon::model::Registrable& registrable) {
  const auto& methods = registrable.Methods();
  const size_t registered_methods = std::count_if(methods.begin(), methods.end(), [](const auto* method) {
    const auto& args = method->Arguments();
    // One argument without a conversion leaves the whole method out; a method without arguments
    // counts, since all_of holds for an empty range.
    return std::all_of(args.begin(), args.end(), [](const auto* arg) { return arg->HasConversion(); });
  });
  const auto& properties = registrable.Properties();
  const size_t registered_properties = std::count_if(
      properties.begin(), properties.end(), [](const auto* property) { return property->HasConversion(); });
  out << "registered " << EngineName(go_name, registrable) << " (" << EngineBase(registrable)
      << "): " << Count(registered_methods, "method", "methods") << ", "
      << Count(registered_properties, "property", "properties") << ", "
      << Count(registrable.Signals().size(), "signal", "signals") << "\n";
}

}  // namespace quillc
