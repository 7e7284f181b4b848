// The C++ layer's conversions between C++ values and engine variants,
// through the forwarders with the library's core table:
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
#ifndef QUILLON_GDNATIVE_NATIVESCRIPT_VARIANT_CONVERSION_H_
#define QUILLON_GDNATIVE_NATIVESCRIPT_VARIANT_CONVERSION_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "gdnative/engine/forwarders.h"
#include "gdnative/gdnative/library_api.h"

namespace quillon {

struct Vector2 {
  float x = 0;
  float y = 0;
  bool operator==(const Vector2&) const = default;
};

template <class T>
struct VariantConversion;

template <>
struct VariantConversion<bool> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_BOOL;
  static bool From(const godot_variant* v) { return go_godot_variant_as_bool(quillon_core_api(), v); }
  static godot_variant To(bool value) {
    godot_variant r;
    go_godot_variant_new_bool(quillon_core_api(), &r, value);
    return r;
  }
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct VariantConversion<T> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_INT;
  static T From(const godot_variant* v) { return static_cast<T>(go_godot_variant_as_int(quillon_core_api(), v)); }
  static godot_variant To(T value) {
    godot_variant r;
    go_godot_variant_new_int(quillon_core_api(), &r, static_cast<int64_t>(value));
    return r;
  }
};

template <class T>
  requires std::is_floating_point_v<T>
struct VariantConversion<T> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_REAL;
  static T From(const godot_variant* v) { return static_cast<T>(go_godot_variant_as_real(quillon_core_api(), v)); }
  static godot_variant To(T value) {
    godot_variant r;
    go_godot_variant_new_real(quillon_core_api(), &r, static_cast<double>(value));
    return r;
  }
};

template <>
struct VariantConversion<std::string> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_STRING;
  static std::string From(const godot_variant* v) {
    const godot_gdnative_core_api_struct* api = quillon_core_api();
    godot_string s = go_godot_variant_as_string(api, v);
    godot_char_string utf8 = go_godot_string_utf8(api, &s);
    std::string out(go_godot_char_string_get_data(api, &utf8),
                    static_cast<size_t>(go_godot_char_string_length(api, &utf8)));
    go_godot_char_string_destroy(api, &utf8);
    go_godot_string_destroy(api, &s);
    return out;
  }
  static godot_variant To(std::string_view value) {
    const godot_gdnative_core_api_struct* api = quillon_core_api();
    godot_string s = go_godot_string_chars_to_utf8_with_len(api, value.data(), static_cast<godot_int>(value.size()));
    godot_variant r;
    go_godot_variant_new_string(api, &r, &s);
    go_godot_string_destroy(api, &s);
    return r;
  }
};

template <>
struct VariantConversion<Vector2> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_VECTOR2;
  static Vector2 From(const godot_variant* v) {
    const godot_gdnative_core_api_struct* api = quillon_core_api();
    godot_vector2 engine = go_godot_variant_as_vector2(api, v);
    return {go_godot_vector2_get_x(api, &engine), go_godot_vector2_get_y(api, &engine)};
  }
  static godot_variant To(Vector2 value) {
    const godot_gdnative_core_api_struct* api = quillon_core_api();
    godot_vector2 engine;
    go_godot_vector2_new(api, &engine, value.x, value.y);
    godot_variant r;
    go_godot_variant_new_vector2(api, &r, &engine);
    return r;
  }
};

template <>
struct VariantConversion<godot_variant> {
  static constexpr godot_variant_type kType = GODOT_VARIANT_TYPE_NIL;  // any
  static godot_variant From(const godot_variant* v) {
    godot_variant copy;
    go_godot_variant_new_copy(quillon_core_api(), &copy, v);
    return copy;
  }
  static godot_variant To(const godot_variant& value) { return value; }
};

// A type the conversions cover.
template <class T>
concept Convertible = requires { VariantConversion<std::remove_cvref_t<T>>::kType; };

template <Convertible T>
std::remove_cvref_t<T> FromVariant(const godot_variant* v) {
  return VariantConversion<std::remove_cvref_t<T>>::From(v);
}

template <Convertible T>
godot_variant ToVariant(const T& value) {
  return VariantConversion<std::remove_cvref_t<T>>::To(value);
}
inline godot_variant ToVariant(std::string_view value) { return VariantConversion<std::string>::To(value); }
inline godot_variant ToVariant(const char* value) { return ToVariant(std::string_view(value)); }

template <Convertible T>
inline constexpr godot_variant_type kVariantTypeOf = VariantConversion<std::remove_cvref_t<T>>::kType;

inline godot_variant NilVariant() {
  godot_variant nil;
  go_godot_variant_new_nil(quillon_core_api(), &nil);
  return nil;
}

inline void DestroyVariant(godot_variant& value) { go_godot_variant_destroy(quillon_core_api(), &value); }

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

#endif  // QUILLON_GDNATIVE_NATIVESCRIPT_VARIANT_CONVERSION_H_
