/*
 * Chooses, from Go type texts alone, the Go fragments that carry arguments, results and property
 * values through engine variants. An argument passes from ConvertText to ReadArgument, which adds
 * the form of the reading; ConvertFunctionFor hands on just the text. Results go through
 * WrapResults, properties through PropertyAccessFor and PropertyVariantType. The predicates ending
 * in Converts are separate rules: the text functions return something even for a type these
 * refuse, so a refusal shows only there.
 */
#include "model/variant_mapping.h"

#include <algorithm>
#include <utility>

#include "model/enums/tables.h"
#include "model/library_prefix.h"

namespace quillon::model {
namespace {

using TextPair = std::pair<std::string_view, std::string_view>;

// Type word to the variant accessor that reads it.
constexpr TextPair kConversions[] = {
    {"bool", "AsBool()"},
    {"uint", "AsUint()"},
    {"int", "AsInt()"},
    {"float64", "AsReal()"},
    {"string", "AsString()"},
    {"vector2", "AsVector2()"},
    {"vector3", "AsVector3()"},
    {"rect2", "AsRect2()"},
    {"transform2d", "AsTransform2D()"},
    {"plane", "AsPlane()"},
    {"quat", "AsQuat()"},
    {"aabb", "AsAabb()"},
    {"basis", "AsBasis()"},
    {"transform", "AsTransform()"},
    {"color", "AsColor()"},
    {"nodepath", "AsNodePath()"},
    {"rid", "AsRid()"},
    {"object", "AsObject()"},
    {"dictionary", "AsDictionary()"},
    {"arraytype", "AsArray()"},
    {"arraytype_byte", "AsPoolByteArray()"},
    {"arraytype_int", "AsPoolIntArray()"},
    {"arraytype_float", "AsPoolRealArray()"},
    {"arraytype_string", "AsPoolStringArray()"},
    {"arraytype_vector2", "AsPoolVector2Array()"},
    {"arraytype_vector3", "AsPoolVector3Array()"},
    {"arraytype_color", "AsPoolColorArray()"},
};

// Type texts that read through another type word's accessor. Note that
// "byte" reads as int while "uint8" reads as uint.
constexpr TextPair kConversionAliases[] = {
    {"byte", "int"},
    {"int8", "int"},
    {"int16", "int"},
    {"int32", "int"},
    {"int64", "int"},
    {"gdnative.Int64T", "int"},
    {"gdnative.SignedChar", "int"},
    {"uint8", "uint"},
    {"uint16", "uint"},
    {"uint32", "uint"},
    {"uint64", "uint"},
    {"gdnative.Uint", "uint"},
    {"gdnative.Uint8T", "uint"},
    {"gdnative.Uint32T", "uint"},
    {"gdnative.Uint64T", "uint"},
    {"float32", "float64"},
    {"gdnative.Float", "float64"},
    {"gdnative.Double", "float64"},
    {"gdnative.Char", "string"},
    {"gdnative.String", "string"},
    {"gdnative.WcharT", "string"},
};

// Result type word to its wrapper.
constexpr TextPair kResultWrappers[] = {
    {"bool", "NewVariantBool(gdnative.Bool(value))"},
    {"uint", "NewVariantUint(gdnative.Uint64T(value))"},
    {"int", "NewVariantInt(gdnative.Int64T(value))"},
    {"float64", "NewVariantReal(gdnative.Double(value))"},
    {"string", "NewVariantString(gdnative.String(value))"},
};

// The value stored under `key`, or "" when there is none.
template <size_t N>
std::string_view Find(const TextPair (&table)[N], std::string_view key) {
  // Keys are compared whole and with case. The returned view points into a constant table, so it
  // stays valid. Callers take an empty view as "no entry", hence no table may store an empty
  // value.
  for (const auto& [k, v] : table) {
    if (k == key) return v;
  }
  return {};
}

bool IsFloatKind(std::string_view kind) {
  return kind == "float32" || kind == "float64" || kind == "gdnative.Real" || kind == "gdnative.Double";
}

// gdnative.Int has no accessor or variant constructor of its own name; it
// goes through AsInt and Int64T.
constexpr std::string_view kLibraryInt = "gdnative.Int";

// The Go types whose properties convert without the library's prefix.
constexpr std::string_view kPlainPropertyTypes[] = {"bool", "int", "int64", "float32", "float64", "string"};

// An exact entry wins, then an alias, and only then the shape of the text. gdnative.Real is in
// neither table, so it comes back unchanged as a library type.
std::string ConvertText(std::string_view kind) {
  if (std::string_view direct = Find(kConversions, kind); !direct.empty()) return std::string(direct);
  if (std::string_view word = Find(kConversionAliases, kind); !word.empty()) {
    // An alias yields a type word, not an accessor, so a second lookup follows: float32 gives
    // float64, which gives AsReal(). Each word on the right of the alias table must therefore be a
    // key of kConversions, or the result would be empty.
    return std::string(Find(kConversions, word));
  }
  // Each step overrides the earlier ones, so a map of arrays reads as a
  // dictionary.
  std::string candidate;
  if (kind.starts_with(kLibraryPrefix)) candidate = kind;
  if (NamesEngineClass(kind)) candidate = "AsObject()";
  // ArrayType[byte] gives the key arraytype_byte and so AsPoolByteArray(). An element without an
  // entry, as in ArrayType[bool], empties the candidate, and the last step then makes it
  // AsObject().
  if (kind.find("ArrayType") != std::string_view::npos) candidate = Find(kConversions, ParseArrayType(kind));
  if (kind.find("MapType") != std::string_view::npos) candidate = "AsDictionary()";
  if (candidate.empty()) candidate = "AsObject()";
  return candidate;
}

}  // namespace

// Only the start is examined, with or without the pointer; PropertyHoldsObject is stricter on both
// points.
bool NamesEngineClass(std::string_view kind) { return kind.starts_with("godot.") || kind.starts_with("*godot."); }

ArgumentReading ReadArgument(std::string_view kind) {
  // AsObject() has to be tested before the "As" prefix, which it shares. The form is settled
  // before the text is moved into the result.
  std::string text = ConvertText(kind);
  // Every accessor begins with "As"; a type text that does not name one
  // begins with the library's prefix.
  ArgumentReading::Form form = text == "AsObject()"        ? ArgumentReading::Form::kObject
                               : text.starts_with("As") ? ArgumentReading::Form::kAccessor
                                                        : ArgumentReading::Form::kLibraryType;
  return {form, std::move(text)};
}

std::string ConvertFunctionFor(std::string_view kind) { return ReadArgument(kind).text; }

// Only the start of the text counts here, whereas ConvertText looks for ArrayType and MapType
// anywhere in it.
bool ArgumentConverts(std::string_view kind) {
  for (std::string_view form : {"ArrayType", "*ArrayType", "MapType", "*MapType"}) {
    if (kind.starts_with(form)) return false;
  }
  return true;
}

// Works by exclusion: the refused shapes return early, and whatever is left, unknown type names
// included, counts as convertible.
bool ResultConverts(std::string_view kind) {
  static constexpr std::string_view kPredeclared[] = {
      "bool",   "string", "int",     "int8",    "int16",     "int32",      "int64", "uint",
      "uint8",  "uint16", "uint32",  "uint64",  "uintptr",   "byte",       "rune",  "float32",
      "float64", "complex64", "complex128", "error", "any"};
  static constexpr std::string_view kPoolElements[] = {
      "byte",          "uint8",           "int32",           "string",          "any",
      "gdnative.Real", "gdnative.String", "gdnative.Vector2", "gdnative.Vector3", "gdnative.Color",
      "ArrayType[]"};
  const auto among = [](std::string_view text, const auto& list) {
    for (std::string_view entry : list) {
      if (text == entry) return true;
    }
    return false;
  };
  if (kind == "error" || kind == "complex64" || kind == "complex128" || kind == "gdnative.Pointer") return false;
  if (kind.starts_with("MapType") || kind.starts_with("*MapType") || kind.starts_with("*ArrayType")) return false;
  if (kind.starts_with("ArrayType[") && kind.ends_with("]")) {
    // "ArrayType[" takes 10 characters and the closing bracket one: ArrayType[byte] has 15, so the
    // element is the 4 characters from index 10. Both conditions above together ensure at least 11
    // characters, so the length cannot wrap below zero. ArrayType[int] is refused, as int is not
    // among the elements.
    return among(kind.substr(10, kind.size() - 11), kPoolElements);
  }
  if (kind.starts_with("*")) {
    // *int and *gdnative.Vector2 are refused, while *gdnative.Variant and *godot.Node go on to the
    // final return.
    const std::string_view pointee = kind.substr(1);
    if (among(pointee, kPredeclared)) return false;
    if (pointee.starts_with("gdnative.") && pointee != "gdnative.Variant") return false;
  }
  return true;
}

// Nested brackets are kept and only the outermost pair is dropped: ArrayType[ArrayType[int]] gives
// arraytype_ArrayType[int].
std::string ParseArrayType(std::string_view text) {
  std::string collected;
  bool inside = false;
  int depth = 0;
  for (char c : text) {
    if (!inside) {
      if (c == '[') inside = true, depth = 1;
      continue;
    }
    // The closing outer bracket must be caught before the depth is counted down, or it would be
    // collected too.
    if (c == ']' && depth == 1) {
      inside = false, depth = 0;
      continue;
    }
    if (c == ']') --depth;
    if (c == '[') ++depth;
    collected.push_back(c);
  }
  return "arraytype_" + WithoutLibraryPrefix(collected);
}

ResultWrapping WrapResults(const std::vector<std::string_view>& result_kinds) {
  const size_t n = result_kinds.size();
  if (n == 1) {
    std::string_view wrapper = Find(kResultWrappers, result_kinds[0]);
    // A single result without a wrapper, such as error, falls through to the bare value.
    if (!wrapper.empty()) return {ResultWrapping::Form::kTyped, std::string(wrapper)};
  }
  // The float kinds may be mixed: float32 with gdnative.Real gives
  // NewVariantVector2(gdnative.NewVector2(value)). The count picks both names, so it must stay at
  // 2 or 3.
  if ((n == 2 || n == 3) && std::all_of(result_kinds.begin(), result_kinds.end(), IsFloatKind)) {
    const std::string size = std::to_string(n);
    return {ResultWrapping::Form::kVector, "NewVariantVector" + size + "(gdnative.NewVector" + size + "(value))"};
  }
  return {ResultWrapping::Form::kNone, "value"};
}

std::string NewVariantTypeFor(const std::vector<std::string_view>& result_kinds) {
  return WrapResults(result_kinds).text;
}

// The engine types that Go's own property types convert to, as their
// variant-type names.
constexpr TextPair kPlainPropertyVariantTypes[] = {
    {"bool", "Bool"},    {"int", "Int"},      {"int64", "Int"},
    {"float32", "Real"}, {"float64", "Real"}, {"string", "String"},
};

std::string PropertyVariantType(std::string_view type_text) {
  // Go's own types need this table because their spelling differs from the engine's: float32 has
  // to become VariantTypeReal.
  if (std::string_view plain = Find(kPlainPropertyVariantTypes, type_text); !plain.empty()) {
    return "gdnative.VariantType" + std::string(plain);
  }
  std::string key = "VariantType" + WithoutLibraryPrefix(type_text);
  // A name that the enum table does not hold is declared as an object instead of failing.
  if (!enums::kVariantTypeByName.Contains(key)) return "gdnative.VariantTypeObject";
  return "gdnative." + key;
}

bool PropertyHoldsObject(std::string_view type_text) {
  constexpr std::string_view kClassPointer = "*godot.";
  // The size test refuses a bare "*godot." with no class name; without it, all_of would accept the
  // empty rest.
  if (type_text.size() <= kClassPointer.size() || !type_text.starts_with(kClassPointer)) return false;
  // Only a plain identifier may follow, so a further dot, bracket or space makes the text
  // something other than a class pointer.
  return std::all_of(type_text.begin() + kClassPointer.size(), type_text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The plain types here are the same six as in kPlainPropertyVariantTypes. A type added to one list
// alone would be accepted without its variant type, or have one and still be refused.
bool PropertyConverts(std::string_view type_text) {
  if (PropertyHoldsObject(type_text)) return true;
  // Something must follow the prefix, but the name itself is not looked up.
  if (type_text.size() > kLibraryPrefix.size() && type_text.starts_with(kLibraryPrefix)) return true;
  return std::find(std::begin(kPlainPropertyTypes), std::end(kPlainPropertyTypes), type_text) !=
         std::end(kPlainPropertyTypes);
}

PropertyAccess PropertyAccessFor(std::string_view type_text) {
  std::string_view constructor = type_text;
  if (constructor.starts_with(kLibraryPrefix)) constructor.remove_prefix(kLibraryPrefix.size());
  // The match with gdnative.Int is exact, so gdnative.Int64T keeps its own accessor. The accessor
  // name loses every library prefix, the constructor name only a leading one.
  return {type_text == kLibraryInt, WithoutLibraryPrefix(type_text), std::string(constructor)};
}

}  // namespace quillon::model
