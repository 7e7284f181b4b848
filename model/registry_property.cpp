#include "model/registry_property.h"

#include <string_view>

#include "gotemplate/strconv.h"
#include "model/library_prefix.h"

namespace gdnative::registry {
namespace {

// gdnative.Int has no accessor or variant constructor of its own name; it
// goes through AsInt and Int64T.
constexpr std::string_view kLibraryInt = "gdnative.Int";

std::string PropertyAccessor(std::string_view constructor, const std::string& first, const std::string& kind,
                             const std::string& second) {
  std::string out = "gdnative.";
  out.append(constructor);
  out += "(" + gotemplate::strconv::Quote(first) + ", " + kind + ", " + second + "Instances)";
  return out;
}

}  // namespace

std::string registryProperty::SetConvert() const {
  if (fields_.gdnative_kind == kLibraryInt) return "gdnative.Int(property.AsInt())";
  return "property.As" + WithoutLibraryPrefix(fields_.gdnative_kind) + "()";
}

std::string registryProperty::GetConvert() const {
  const std::string& name = fields_.name;
  if (fields_.gdnative_kind == kLibraryInt) return "gdnative.NewVariantInt(gdnative.Int64T(class.class." + name + "))";
  std::string_view type = fields_.gdnative_kind;
  // Only the leading qualifier goes; a text without it is taken whole rather
  // than losing its first nine characters.
  if (type.starts_with(kLibraryPrefix)) type.remove_prefix(kLibraryPrefix.size());
  return "gdnative.NewVariant" + std::string(type) + "(class.class." + name + ")";
}

const std::string& registryProperty::SetFunc(const std::string& first, const std::string& second) const {
  if (set_func_.empty()) set_func_ = PropertyAccessor("NewGodotPropertySetter", first, fields_.kind, second);
  return set_func_;
}

const std::string& registryProperty::GetFunc(const std::string& first, const std::string& second) const {
  if (get_func_.empty()) get_func_ = PropertyAccessor("NewGodotPropertyGetter", first, fields_.kind, second);
  return get_func_;
}

}  // namespace gdnative::registry
