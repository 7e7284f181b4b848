#ifndef QUILLON_MODEL_VARIANT_CONVERSION_H_
#define QUILLON_MODEL_VARIANT_CONVERSION_H_

#include <string>
#include <string_view>
#include <vector>

// How generated code converts between engine variants and Go values, decided
// from type texts alone. Every input yields some text; nothing fails.
namespace gdnative::registry {

// What reads an argument of type text `kind` out of its variant: a variant
// accessor call such as "AsInt()", or, for a type text that begins with
// "gdnative." and has no accessor of its own, that type text unchanged.
// Object types, and anything unknown, read as "AsObject()"; maps as
// "AsDictionary()"; arrays by the array key of parseArrayType.
std::string ConvertFunctionFor(std::string_view kind);

// The key that selects the accessor of an array type text: "arraytype_"
// followed by every character that stands inside top-level square brackets,
// groups one after the other, with each "gdnative." removed.
// ArrayType[gdnative.Vector2] gives arraytype_Vector2,
// MapType[string]ArrayType[int] gives arraytype_stringint, and a text
// without brackets gives arraytype_.
std::string parseArrayType(std::string_view text);

// The expression that wraps a method's results, held in a variable named
// value, in a new variant: a typed wrapper for one bool, uint, int, float64
// or string result; a Vector2 or Vector3 variant for two or three float
// results; and the bare "value" for everything else.
std::string NewVariantTypeFor(const std::vector<std::string_view>& result_kinds);

}  // namespace gdnative::registry

#endif  // QUILLON_MODEL_VARIANT_CONVERSION_H_
