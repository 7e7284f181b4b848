#include "model/registry_dump.h"

namespace quillon::model {
namespace {

// The space leads, so pieces chain directly after the record's label and the line ends without a
// trailing blank.
std::string Field(const char* key, const std::string& value) { return std::string(" ") + key + "=" + value; }

// A parameter list contains spaces of its own, so the parentheses show where it ends; an empty
// list still prints as ().
std::string Parenthesized(const std::string& text) {
  std::string out = "(";
  out += text;
  out += ")";
  return out;
}

void AppendMember(const std::string& line, std::string* out) { *out += "  " + line + "\n"; }

}  // namespace

std::string Dump(const RegistryConstructor& constructor) {
  return "constructor" + Field("class", constructor.class_name()) + Field("func", constructor.custom_func());
}

std::string Dump(const RegistryDestructor& destructor) {
  return "destructor" + Field("class", destructor.class_name()) + Field("func", destructor.custom_func());
}

std::string Dump(const RegistryMethod& method) {
  return "method" + Field("class", method.class_name()) + Field("name", method.GetName()) +
         Field("alias", method.Alias()) + Field("params", Parenthesized(method.GetParams())) +
         Field("results", Parenthesized(method.GetReturnValues()));
}

std::string Dump(const RegistryProperty& property) {
  return "property" + Field("name", property.Name()) + Field("alias", property.Alias()) +
         Field("kind", property.variant_kind()) + Field("type", property.Kind()) + Field("hint", property.Hint()) +
         Field("hint_string", property.HintString()) + Field("usage", property.Usage()) +
         Field("rset", property.RsetType());
}

std::string Dump(const RegistrySignal& signal) {
  return "signal" + Field("name", signal.Name()) + Field("args", signal.Args()) +
         Field("defaults", signal.Defaults());
}

std::string Dump(const RegistryClass& registry_class) {
  std::string out = "class" + Field("base", registry_class.GetBase()) + Field("alias", registry_class.Alias()) + "\n";
  if (const RegistryConstructor* constructor = registry_class.constructor_record()) {
    AppendMember(Dump(*constructor), &out);
  }
  if (const RegistryDestructor* destructor = registry_class.destructor_record()) {
    AppendMember(Dump(*destructor), &out);
  }
  for (const RegistryMethod* method : registry_class.Methods()) AppendMember(Dump(*method), &out);
  for (const RegistryProperty* property : registry_class.Properties()) AppendMember(Dump(*property), &out);
  for (const RegistrySignal* signal : registry_class.Signals()) AppendMember(Dump(*signal), &out);
  return out;
}

}  // namespace quillon::model
