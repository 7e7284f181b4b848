// The template's vocabulary: for every record a template can reach, the
// operations it may call by name. Anything not listed here, fields above
// all, is out of a template's reach. Keep in sync with the objects in
// template_objects.h.
#include "codegen/template_objects.h"

namespace quillon::codegen {

using gotemplate::Bind;
using gotemplate::BindNoResults;

// The table is a local static, built on the first call and then shared through the returned
// reference. The string in each entry is what a template writes, so renaming a C++ method need not
// affect templates, while changing the string breaks those that use it.
const gotemplate::MethodTable& ClassObject::TemplateMethods() {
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
      Bind("Alias", &ClassObject::Alias),
      Bind("Constructor", &ClassObject::Constructor),
      Bind("Destructor", &ClassObject::Destructor),
      Bind("GetBase", &ClassObject::GetBase),
      Bind("GetConstructor", &ClassObject::GetConstructor),
      Bind("GetDestructor", &ClassObject::GetDestructor),
      Bind("GetMethods", &ClassObject::GetMethods),
      Bind("GetProperties", &ClassObject::GetProperties),
      Bind("HasConstructor", &ClassObject::HasConstructor),
      Bind("HasDestructor", &ClassObject::HasDestructor),
      Bind("Methods", &ClassObject::Methods),
      Bind("Properties", &ClassObject::Properties),
      Bind("Signals", &ClassObject::Signals),
  };
  return table;
}

// Unlike the class table, this one has no BindNoResults entries: each name is bound to a member
// function.
const gotemplate::MethodTable& MethodObject::TemplateMethods() {
  static const gotemplate::MethodTable table = {
      Bind("Alias", &MethodObject::Alias),
      Bind("Arguments", &MethodObject::Arguments),
      Bind("FunctionCallWithParams", &MethodObject::FunctionCallWithParams),
      Bind("GetName", &MethodObject::GetName),
      Bind("GetParams", &MethodObject::GetParams),
      Bind("GetReturnValues", &MethodObject::GetReturnValues),
      Bind("GodotName", &MethodObject::GodotName),
      Bind("HasReturns", &MethodObject::HasReturns),
      Bind("NewVariantType", &MethodObject::NewVariantType),
      Bind("UnconvertibleResult", &MethodObject::UnconvertibleResult),
      Bind("WrapsResultsInVector", &MethodObject::WrapsResultsInVector),
  };
  return table;
}

const gotemplate::MethodTable& ParamObject::TemplateMethods() {
  static const gotemplate::MethodTable table = {
      Bind("ConvertFunction", &ParamObject::ConvertFunction),
      Bind("HasConversion", &ParamObject::HasConversion),
      Bind("Kind", &ParamObject::Kind),
      Bind("Name", &ParamObject::Name),
      Bind("NamesEngineClass", &ParamObject::NamesEngineClass),
      Bind("ReadsByAccessor", &ParamObject::ReadsByAccessor),
  };
  return table;
}

// Entries refer to real member functions, so removing one from the class stops this table from
// compiling. A newly added one stays unknown to templates until it gets a line here.
const gotemplate::MethodTable& PropertyObject::TemplateMethods() {
  static const gotemplate::MethodTable table = {
      Bind("Alias", &PropertyObject::Alias),
      Bind("GetConvert", &PropertyObject::GetConvert),
      Bind("GetFunc", &PropertyObject::GetFunc),
      Bind("HasConversion", &PropertyObject::HasConversion),
      Bind("HoldsObject", &PropertyObject::HoldsObject),
      Bind("ClassHintString", &PropertyObject::ClassHintString),
      Bind("Hint", &PropertyObject::Hint),
      Bind("HintString", &PropertyObject::HintString),
      Bind("Kind", &PropertyObject::Kind),
      Bind("Name", &PropertyObject::Name),
      Bind("RsetType", &PropertyObject::RsetType),
      Bind("SetConvert", &PropertyObject::SetConvert),
      Bind("SetFunc", &PropertyObject::SetFunc),
      Bind("Usage", &PropertyObject::Usage),
  };
  return table;
}

const gotemplate::MethodTable& SignalObject::TemplateMethods() {
  static const gotemplate::MethodTable table = {
      Bind("Args", &SignalObject::Args),
      Bind("Defaults", &SignalObject::Defaults),
      Bind("Name", &SignalObject::Name),
  };
  return table;
}

// The param objects are requested from `objects` rather than made here, so a param reached by
// another route is the same object. They keep the order of the record's arguments, and none of the
// record's pointers may be null.
MethodObject::MethodObject(const model::RegistryMethod& record, TemplateObjects& objects) : record_(record) {
  arguments_.reserve(record.Arguments().size());
  for (const model::RegistryMethodParam* param : record.Arguments()) arguments_.push_back(objects.Of(*param));
}

// Making a class object makes everything beneath it at once: each method's object in turn requests
// the objects of its params. Each list keeps its record's order, and the reserve calls only save
// reallocations.
ClassObject::ClassObject(const model::RegistryClass& record, TemplateObjects& objects) : record_(record) {
  methods_.reserve(record.Methods().size());
  for (const model::RegistryMethod* method : record.Methods()) methods_.push_back(objects.Of(*method));
  properties_.reserve(record.Properties().size());
  for (const model::RegistryProperty* property : record.Properties()) properties_.push_back(objects.Of(*property));
  signals_.reserve(record.Signals().size());
  for (const model::RegistrySignal* signal : record.Signals()) signals_.push_back(objects.Of(*signal));
}

// Gives one object per record, keyed by the record's address: the first request makes it and later
// ones return the same pointer. Records must therefore stay in place while the map is in use, or
// an address could come to stand for another record. The objects are made in arena_, so callers
// must not delete them.
template <typename Object, typename Record>
const Object* TemplateObjects::Find(const Record& record) {
  // The cast is right only if a record's address is always looked up with the same Object type.
  if (auto it = made_.find(&record); it != made_.end()) return static_cast<const Object*>(it->second);
  const Object* object;
  // Objects whose constructor accepts *this use it to request the objects of their parts, which
  // enters Find again before this call has finished. The nesting ends because classes lead to
  // methods, properties and signals, and methods to params.
  if constexpr (std::is_constructible_v<Object, const Record&, TemplateObjects&>) {
    object = arena_.New<Object>(record, *this);
  } else {
    object = arena_.New<Object>(record);
  }
  // Nested requests may have added entries during construction, so the new one is inserted by key
  // rather than through the iterator of the earlier lookup.
  made_.emplace(&record, object);
  return object;
}

// The downcast is not checked at run time: the registrable has to be a RegistryClass, and another
// implementation would give undefined behaviour.
const RegistrableObject* TemplateObjects::Of(const model::Registrable& registrable) {
  return Find<ClassObject>(static_cast<const model::RegistryClass&>(registrable));
}

// This overload and those below tie each record type to a single Object type, which the cast in
// Find depends on.
const MethodObject* TemplateObjects::Of(const model::RegistryMethod& method) { return Find<MethodObject>(method); }

const ParamObject* TemplateObjects::Of(const model::RegistryMethodParam& param) { return Find<ParamObject>(param); }

const PropertyObject* TemplateObjects::Of(const model::RegistryProperty& property) {
  return Find<PropertyObject>(property);
}

const SignalObject* TemplateObjects::Of(const model::RegistrySignal& signal) { return Find<SignalObject>(signal); }

}  // namespace quillon::codegen
