// The template's vocabulary: for every record a template can reach, the
// operations it may call by name. Anything not listed here, fields above
// all, is out of a template's reach. Keep in sync with the records' headers.
#include "model/registry_class.h"
#include "model/registry_method.h"
#include "model/registry_method_param.h"
#include "model/registry_property.h"
#include "model/registry_signal.h"
#include "gotemplate/bind.h"

namespace gdnative::registry {

using gotemplate::Bind;
using gotemplate::BindNoResults;

// The string is the name a template calls and the member pointer is the C++ function behind it.
// Renaming a member breaks the build here, but a changed string shows up only where a template
// uses the old name. The constructor_record and destructor_record accessors that Dump uses are not
// bound.
const gotemplate::MethodTable& registryClass::TemplateMethods() {
  // A function-local static is built on the first call and lasts until the program ends, so the
  // returned reference can be kept. The other tables below work the same way.
  static const gotemplate::MethodTable table = {
      // Mutators return nothing; a template can name them but, as in Go,
      // not call them.
      BindNoResults("AddMethod", 1),
      BindNoResults("AddMethods", 1),
      BindNoResults("AddProperties", 1),
      BindNoResults("AddProperty", 1),
      BindNoResults("AddSignal", 1),
      BindNoResults("AddSignals", 1),
      BindNoResults("SetConstructor", 1),
      BindNoResults("SetDestructor", 1),
      Bind("Alias", &registryClass::Alias),
      Bind("Constructor", &registryClass::Constructor),
      Bind("Destructor", &registryClass::Destructor),
      Bind("GetBase", &registryClass::GetBase),
      Bind("GetConstructor", &registryClass::GetConstructor),
      Bind("GetDestructor", &registryClass::GetDestructor),
      Bind("GetMethods", &registryClass::GetMethods),
      Bind("GetProperties", &registryClass::GetProperties),
      Bind("HasConstructor", &registryClass::HasConstructor),
      Bind("HasDestructor", &registryClass::HasDestructor),
      Bind("Methods", &registryClass::Methods),
      Bind("Properties", &registryClass::Properties),
      Bind("Signals", &registryClass::Signals),
  };
  return table;
}

// Results reach a template only as finished text or as the yes or no of HasReturns, since
// return_values() is not bound. Arguments, by contrast, hands out the parameter records
// themselves, whose operations are in the next table.
const gotemplate::MethodTable& registryMethod::TemplateMethods() {
  static const gotemplate::MethodTable table = {
      Bind("Alias", &registryMethod::Alias),
      Bind("Arguments", &registryMethod::Arguments),
      Bind("FunctionCallWithParams", &registryMethod::FunctionCallWithParams),
      Bind("GetName", &registryMethod::GetName),
      Bind("GetParams", &registryMethod::GetParams),
      Bind("GetReturnValues", &registryMethod::GetReturnValues),
      Bind("GodotName", &registryMethod::GodotName),
      Bind("HasReturns", &registryMethod::HasReturns),
      Bind("NewVariantType", &registryMethod::NewVariantType),
  };
  return table;
}

// ReadsByAccessor, HasConversion and NamesEngineClass are left to C++ callers; a template sees a
// parameter as three texts.
const gotemplate::MethodTable& registryMethodParam::TemplateMethods() {
  static const gotemplate::MethodTable table = {
      Bind("ConvertFunction", &registryMethodParam::ConvertFunction),
      Bind("Kind", &registryMethodParam::Kind),
      Bind("Name", &registryMethodParam::Name),
  };
  return table;
}

// The set_ functions are not bound, so a template can read the tag values but not replace them.
// SetFunc and GetFunc take two arguments from the template, and the first call on a record decides
// the text for later ones.
const gotemplate::MethodTable& registryProperty::TemplateMethods() {
  static const gotemplate::MethodTable table = {
      Bind("Alias", &registryProperty::Alias),
      Bind("GetConvert", &registryProperty::GetConvert),
      Bind("GetFunc", &registryProperty::GetFunc),
      Bind("Hint", &registryProperty::Hint),
      Bind("HintString", &registryProperty::HintString),
      Bind("Kind", &registryProperty::Kind),
      Bind("Name", &registryProperty::Name),
      Bind("RsetType", &registryProperty::RsetType),
      Bind("SetConvert", &registryProperty::SetConvert),
      Bind("SetFunc", &registryProperty::SetFunc),
      Bind("Usage", &registryProperty::Usage),
  };
  return table;
}

// All three entries return stored text unchanged, so a key absent from the signal's literal
// reaches the template as an empty string.
const gotemplate::MethodTable& registrySignal::TemplateMethods() {
  static const gotemplate::MethodTable table = {
      Bind("Args", &registrySignal::Args),
      Bind("Defaults", &registrySignal::Defaults),
      Bind("Name", &registrySignal::Name),
  };
  return table;
}

}  // namespace gdnative::registry
