/*
 * Writes the text entry for one class, asking the Registrable for each part in a fixed order and
 * leaving out the optional parts that are empty.
 */
#include "cmd/quillc/class_report.h"

#include "model/registry_signal.h"

namespace quillc {

void WriteClassEntry(std::ostream& out, std::string_view name, const quillon::model::Registrable& registrable) {
  out << "Found Structure: " << name;
  if (const std::string& base = registrable.GetBase(); !base.empty()) out << '(' << base << ')';
  out << '\n';
  if (const std::vector<std::string> properties = registrable.GetProperties(); !properties.empty()) {
    out << "\tProperties:\n";
    for (const std::string& property : properties) out << "\t\t" << property << '\n';
  }
  // Constructor and destructor have no emptiness test: with no signature, the heading is followed
  // by a line of two tabs.
  out << "\tConstructor:\n\t\t" << registrable.GetConstructor() << '\n';
  out << "\tDestructor:\n\t\t" << registrable.GetDestructor() << '\n';
  if (const std::vector<std::string> methods = registrable.GetMethods(); !methods.empty()) {
    out << "\tMethods:\n";
    for (const std::string& method : methods) out << "\t\t" << method << '\n';
  }
  if (const auto& signals = registrable.Signals(); !signals.empty()) {
    out << "\tSignals:\n";
    // No newline here, unlike the loops above: signals "a" and "b" share one line, which the final
    // newline ends.
    for (const quillon::model::RegistrySignal* signal : signals) out << "\t\tsignal " << signal->Name();
  }
  out << '\n';
}

}  // namespace quillc
