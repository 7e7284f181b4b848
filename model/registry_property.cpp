/*
 * Builds the Go fragments through which generated code sets, gets and registers one struct field.
 * The field's type text decides the route: engine objects go through helpers of package godot, and
 * other types through the names that PropertyAccessFor cuts from the text. SetFunc and GetFunc use
 * the variant-type constant instead, and keep their first result.
 */
#include "model/registry_property.h"

#include <string_view>

#include "model/variant_mapping.h"
#include "strconv/quote.h"

namespace quillon::model {
namespace {

std::string PropertyAccessor(std::string_view constructor, const std::string& first, const std::string& kind,
                             const std::string& second) {
  std::string out = "gdnative.";
  out.append(constructor);
  // Only `first` becomes a string literal; `second` is pasted as the start of a Go identifier, so
  // player gives playerInstances.
  out += "(" + strconv::Quote(first) + ", " + kind + ", " + second + "Instances)";
  return out;
}

}  // namespace

bool RegistryProperty::HasConversion() const { return PropertyConverts(fields_.gdnative_kind); }

bool RegistryProperty::HoldsObject() const { return PropertyHoldsObject(fields_.gdnative_kind); }

std::string RegistryProperty::SetConvert() const {
  if (HoldsObject()) {
    const std::string& registered = fields_.alias.empty() ? fields_.name : fields_.alias;
    return "godot.GeneratedObjectProperty(property, class.class." + fields_.name + ", " + strconv::Quote(registered) +
           ")";
  }
  const PropertyAccess access = PropertyAccessFor(fields_.gdnative_kind);
  // Without this case gdnative.Int would give a bare property.AsInt(), with no conversion to the
  // field's type.
  if (access.through_int) return "gdnative.Int(property.AsInt())";
  return "property.As" + access.accessor + "()";
}

std::string RegistryProperty::GetConvert() const {
  const PropertyAccess access = PropertyAccessFor(fields_.gdnative_kind);
  const std::string& name = fields_.name;
  // Objects must leave before the last line, where *godot.Node would give
  // gdnative.NewVariant*godot.Node.
  if (HoldsObject()) return "godot.GeneratedObjectVariant(class.class." + name + ")";
  if (access.through_int) return "gdnative.NewVariantInt(gdnative.Int64T(class.class." + name + "))";
  return "gdnative.NewVariant" + access.constructor + "(class.class." + name + ")";
}

std::string RegistryProperty::ClassHintString() const {
  // The hint string is read at the time of the call, so a later set_hint_string changes the
  // answer.
  if (!HoldsObject() || !fields_.hint_string.empty()) return "";
  return "godot.GeneratedClassName[" + fields_.gdnative_kind + "]()";
}

const std::string& RegistryProperty::SetFunc(const std::string& first, const std::string& second) const {
  // Empty can stand for "not built yet" because a built text starts with "gdnative.". The returned
  // reference points into this record.
  if (set_func_.empty()) set_func_ = PropertyAccessor("NewGodotPropertySetter", first, fields_.kind, second);
  return set_func_;
}

const std::string& RegistryProperty::GetFunc(const std::string& first, const std::string& second) const {
  if (get_func_.empty()) get_func_ = PropertyAccessor("NewGodotPropertyGetter", first, fields_.kind, second);
  return get_func_;
}

}  // namespace quillon::model
