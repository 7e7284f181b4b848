#ifndef QUILLON_MODEL_REGISTRY_PROPERTY_H_
#define QUILLON_MODEL_REGISTRY_PROPERTY_H_

#include <string>
#include <utility>

namespace quillon::model {

// An exported struct field of a class, and the Go fragments that set and get
// it through engine variants. The fragments name two things the surrounding
// generated code provides: `property`, the incoming variant of a setter, and
// `class`, whose member `class` holds the instance's struct.
//
// Mind the crossing of names: the field `kind` holds the variant-type
// constant (gdnative.VariantTypeReal), while the operation Kind() returns
// `gdnative_kind`, the field's Go type text (gdnative.Real).
class RegistryProperty final {
 public:
  struct Fields {
    std::string name{};             // the struct field's name
    std::string alias{};            // from the export annotation, or ""
    std::string kind{};             // variant-type constant, "gdnative.VariantType..."
    std::string gdnative_kind{};    // the field's type text
    std::string hint{};             // hint member, title-cased, without "PropertyHint"
    std::string hint_string{};      // the hint_string tag value as written
    std::string usage{};            // usage member, without "PropertyUsage"
    std::string rset{};             // remote-set mode, without "MethodRpcMode"
  };

  explicit RegistryProperty(Fields fields) : fields_(std::move(fields)) {}

  const std::string& Name() const { return fields_.name; }
  // The field's type text, not the variant-type constant.
  const std::string& Kind() const { return fields_.gdnative_kind; }
  const std::string& Alias() const { return fields_.alias; }
  const std::string& Hint() const { return fields_.hint; }
  const std::string& HintString() const { return fields_.hint_string; }
  const std::string& Usage() const { return fields_.usage; }
  const std::string& RsetType() const { return fields_.rset; }

  // Whether the field's type has a variant conversion (see
  // PropertyConverts); the template registers only those properties.
  bool HasConversion() const;
  // Whether the field holds an engine object (see PropertyHoldsObject).
  bool HoldsObject() const;
  // Converts the variant `property` to the field's type:
  // "property.AsReal()", or "gdnative.Int(property.AsInt())" for
  // gdnative.Int. For an engine object, the package godot's check of its
  // class, which gives the field's own value back when it refuses the new
  // one: `godot.GeneratedObjectProperty(property, class.class.Icon, "icon")`
  // (the registered name: the alias, or else the field's).
  std::string SetConvert() const;
  // Wraps the field's value in a new variant:
  // "gdnative.NewVariantReal(class.class.Speed)", or the Int64T form for
  // gdnative.Int, or `godot.GeneratedObjectVariant(class.class.Icon)` for
  // an engine object. A type text without the "gdnative." prefix is
  // inserted whole ("gdnative.NewVariantint(class.class.Count)"):
  // readable, though not a binding library function.
  std::string GetConvert() const;
  // The Go expression of the hint text that names the class of an engine
  // object property registered without a hint_string:
  // `godot.GeneratedClassName[*godot.Texture]()`, the engine's name of the
  // class, which the Go name does not always spell (OS_ is _OS). "" for
  // every other property, whose hint text is HintString.
  std::string ClassHintString() const;

  // The expression that creates the property's setter, made from `first`
  // (as a Go string literal, so any engine name gives valid Go), the
  // variant-type constant and `second`:
  //   gdnative.NewGodotPropertySetter("first", kind, secondInstances)
  // The first call fixes the text for the record's life; later calls return
  // it whatever their arguments. The cache is the only state a template can
  // change, hence const with a mutable cache.
  const std::string& SetFunc(const std::string& first, const std::string& second) const;
  // As SetFunc, with gdnative.NewGodotPropertyGetter and a cache of its own.
  const std::string& GetFunc(const std::string& first, const std::string& second) const;

  // The variant-type constant, for C++ callers (the template reaches it only
  // through SetFunc and GetFunc).
  const std::string& variant_kind() const { return fields_.kind; }

  // Tag values, stored by the property scan once it has validated them.
  void set_hint(std::string hint) { fields_.hint = std::move(hint); }
  void set_hint_string(std::string hint_string) { fields_.hint_string = std::move(hint_string); }
  void set_usage(std::string usage) { fields_.usage = std::move(usage); }
  void set_rset(std::string rset) { fields_.rset = std::move(rset); }

 private:
  Fields fields_;
  mutable std::string set_func_;  // empty until SetFunc first runs
  mutable std::string get_func_;  // empty until GetFunc first runs
};

}  // namespace quillon::model

#endif  // QUILLON_MODEL_REGISTRY_PROPERTY_H_
