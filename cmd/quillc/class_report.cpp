#include "cmd/quillc/class_report.h"

#include "gdnative/registry/registry_signal.h"

namespace quillc {

std::string FormatClassEntry(std::string_view name, const gdnative::registry::Registrable& registrable) {
  std::string entry = "Found Structure: ";
  entry += name;
  if (const std::string& base = registrable.GetBase(); !base.empty()) entry += "(" + base + ")";
  entry += "\n";
  if (const std::vector<std::string> properties = registrable.GetProperties(); !properties.empty()) {
    entry += "\tProperties:\n";
    for (const std::string& property : properties) entry += "\t\t" + property + "\n";
  }
  entry += "\tConstructor:\n\t\t" + registrable.GetConstructor() + "\n";
  entry += "\tDestructor:\n\t\t" + registrable.GetDestructor() + "\n";
  if (const std::vector<std::string> methods = registrable.GetMethods(); !methods.empty()) {
    entry += "\tMethods:\n";
    for (const std::string& method : methods) entry += "\t\t" + method + "\n";
  }
  if (const auto& signals = registrable.Signals(); !signals.empty()) {
    entry += "\tSignals:\n";
    for (const gdnative::registry::registrySignal* signal : signals) entry += "\t\tsignal " + signal->Name();
  }
  entry += "\n";
  return entry;
}

}  // namespace quillc
