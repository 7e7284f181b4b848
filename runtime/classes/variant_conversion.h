// The C++ layer's conversions between C++ values and engine variants,
// through the engine's core table that the library holds:
//
//   bool                      a bool variant
//   integers                  an int variant (64 bits)
//   float, double             a real variant (a double)
//   std::string               a string variant (UTF-8 both ways); a
//                             std::string_view or const char* converts to one
//   quillon::Vector2          a vector2 variant
//   godot_variant             itself (FromVariant copies it)
//
// Reading a variant of another type gets the engine's own conversion (an int
// from a real, a string from anything). Header-only: it is compiled into the
// library that holds the C++ classes and uses only libquillon's C interface.
#ifndef QUILLON_RUNTIME_CLASSES_VARIANT_CONVERSION_H_
#define QUILLON_RUNTIME_CLASSES_VARIANT_CONVERSION_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <quillon/engine/godot_api.h>
#include <quillon/entry/library_api.h>

namespace quillon {

struct Vector2 {
  float x = 0;
  float y = 0;
  bool operator==(const Vector2&) const = default;
};

using CoreApi = godot_gdnative_core_api_struct;

// From(api, v) reads a C++ value out of the engine variant at v; To(api,
// value) makes a new engine variant. api is the engine's core table; its
// functions are called directly, as the forwarders would call them.
template <class T>
struct VariantConversion;

template <>
struct VariantConversion<bool> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_BOOL;
  static bool From(const CoreApi* api, const godot_variant* v) { return api->godot_variant_as_bool(v); }
  static godot_variant To(const CoreApi* api, bool value) {
    godot_variant r;
    api->godot_variant_new_bool(&r, value);
    return r;
  }
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct VariantConversion<T> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_INT;
  static T From(const CoreApi* api, const godot_variant* v) { return static_cast<T>(api->godot_variant_as_int(v)); }
  static godot_variant To(const CoreApi* api, T value) {
    godot_variant r;
    api->godot_variant_new_int(&r, static_cast<int64_t>(value));
    return r;
  }
};

template <class T>
  requires std::is_floating_point_v<T>
struct VariantConversion<T> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_REAL;
  static T From(const CoreApi* api, const godot_variant* v) { return static_cast<T>(api->godot_variant_as_real(v)); }
  static godot_variant To(const CoreApi* api, T value) {
    godot_variant r;
    api->godot_variant_new_real(&r, static_cast<double>(value));
    return r;
  }
};

template <>
struct VariantConversion<std::string> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_STRING;
  static std::string From(const CoreApi* api, const godot_variant* v) {
    godot_string s = api->godot_variant_as_string(v);
    godot_char_string utf8 = api->godot_string_utf8(&s);
    std::string out(api->godot_char_string_get_data(&utf8), static_cast<size_t>(api->godot_char_string_length(&utf8)));
    api->godot_char_string_destroy(&utf8);
    api->godot_string_destroy(&s);
    return out;
  }
  static godot_variant To(const CoreApi* api, std::string_view value) {
    godot_string s = api->godot_string_chars_to_utf8_with_len(value.data(), static_cast<godot_int>(value.size()));
    godot_variant r;
    api->godot_variant_new_string(&r, &s);
    api->godot_string_destroy(&s);
    return r;
  }
};

template <>
struct VariantConversion<Vector2> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_VECTOR2;
  static Vector2 From(const CoreApi* api, const godot_variant* v) {
    godot_vector2 engine = api->godot_variant_as_vector2(v);
    return {api->godot_vector2_get_x(&engine), api->godot_vector2_get_y(&engine)};
  }
  static godot_variant To(const CoreApi* api, Vector2 value) {
    godot_vector2 engine;
    api->godot_vector2_new(&engine, value.x, value.y);
    godot_variant r;
    api->godot_variant_new_vector2(&r, &engine);
    return r;
  }
};

template <>
struct VariantConversion<godot_variant> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_NIL;  // any
  static godot_variant From(const CoreApi* api, const godot_variant* v) {
    godot_variant copy;
    api->godot_variant_new_copy(&copy, v);
    return copy;
  }
  static godot_variant To(const CoreApi*, const godot_variant& value) { return value; }
};

// A type the conversions cover.
template <class T>
concept Convertible = requires { VariantConversion<std::remove_cvref_t<T>>::kType; };

// With the core table given, for code that converts several values in a row;
// without, each call asks the library for it.
template <Convertible T>
std::remove_cvref_t<T> FromVariant(const CoreApi* api, const godot_variant* v) {
  return VariantConversion<std::remove_cvref_t<T>>::From(api, v);
}
template <Convertible T>
std::remove_cvref_t<T> FromVariant(const godot_variant* v) {
  return FromVariant<T>(quillon_core_api(), v);
}

template <Convertible T>
godot_variant ToVariant(const CoreApi* api, const T& value) {
  return VariantConversion<std::remove_cvref_t<T>>::To(api, value);
}
inline godot_variant ToVariant(const CoreApi* api, std::string_view value) {
  return VariantConversion<std::string>::To(api, value);
}
inline godot_variant ToVariant(const CoreApi* api, const char* value) { return ToVariant(api, std::string_view(value)); }
template <class T>
  requires requires(const CoreApi* api, const T& value) { ToVariant(api, value); }
godot_variant ToVariant(const T& value) {
  return ToVariant(quillon_core_api(), value);
}

template <Convertible T>
inline constexpr godot_variant_type kVariantTypeOf = VariantConversion<std::remove_cvref_t<T>>::kType;

inline godot_variant NilVariant(const CoreApi* api) {
  godot_variant nil;
  api->godot_variant_new_nil(&nil);
  return nil;
}
inline godot_variant NilVariant() { return NilVariant(quillon_core_api()); }

inline void DestroyVariant(godot_variant& value) { quillon_core_api()->godot_variant_destroy(&value); }

// The arguments of a method that takes them as they come: a C++ method with
// the one parameter quillon::Arguments gets every call, whatever the count.
class Arguments {
 public:
  Arguments(int64_t count, godot_variant* const* args) : count_(count), args_(args) {}

  // The engine's count, unchanged (it may be negative); size() is what is
  // there to read.
  int64_t count() const { return count_; }
  size_t size() const { return count_ > 0 ? static_cast<size_t>(count_) : 0; }
  const godot_variant* operator[](size_t i) const { return args_[i]; }
  // Argument i (below size()) converted to T.
  template <Convertible T>
  std::remove_cvref_t<T> Get(size_t i) const {
    return FromVariant<T>(args_[i]);
  }

 private:
  int64_t count_;
  godot_variant* const* args_;
};

}  // namespace quillon

#endif  // QUILLON_RUNTIME_CLASSES_VARIANT_CONVERSION_H_
