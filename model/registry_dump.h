#ifndef QUILLON_MODEL_REGISTRY_DUMP_H_
#define QUILLON_MODEL_REGISTRY_DUMP_H_

#include <string>

#include "model/registry_class.h"
#include "model/registry_constructor.h"
#include "model/registry_method.h"
#include "model/registry_property.h"
#include "model/registry_signal.h"

// Deterministic one-line renderings of the records, for tests that compare
// what a scan built against an expected text. Each field prints as
// key=value with the value as stored (an empty value leaves "key="); fields
// are separated by single spaces. The cached property fragments are left
// out: they are rendering state, not scan results.
namespace quillon::model {

// "constructor class=Player func=NewPlayer"
std::string Dump(const RegistryConstructor& constructor);
// "destructor class=Player func=DestroyPlayer"
std::string Dump(const RegistryDestructor& destructor);
// "method class=Player name=Move alias= params=(dx gdnative.Real, dy gdnative.Real) results=(bool)"
std::string Dump(const RegistryMethod& method);
// "property name=Speed alias= kind=gdnative.VariantTypeReal type=gdnative.Real
//  hint=Range hint_string=0,100 usage=Default rset=Disabled", on one line
std::string Dump(const RegistryProperty& property);
// "signal name=\"hit\" args=[]*gdnative.SignalArgument{} defaults=[]*gdnative.Variant{}"
std::string Dump(const RegistrySignal& signal);

// The class line "class base=godot.Node2D alias=player", then one line per
// member, each indented by two spaces and ended by a line break: the
// constructor and destructor when present, then methods, properties and
// signals in list order.
std::string Dump(const RegistryClass& registry_class);

}  // namespace quillon::model

#endif  // QUILLON_MODEL_REGISTRY_DUMP_H_
