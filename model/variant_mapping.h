#ifndef QUILLON_MODEL_VARIANT_MAPPING_H_
#define QUILLON_MODEL_VARIANT_MAPPING_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The Go-type-to-variant mapping: how generated code moves values of a Go
// type (given as its type text, see scan/type_text.h) into and out of
// engine variants, for method arguments, method results and properties.
// Every rule of the mapping is here; the property scan, the records'
// fragments and, through the records' operations, the code template ask
// it. Decided from type texts alone: every input yields an answer, nothing
// fails.
namespace quillon::model {

// Whether the type text names a type of the engine-class package: it
// begins with "godot." or "*godot.". Generated code then imports that
// package, and reads such an argument as an object.
bool NamesEngineClass(std::string_view kind);

// How a method argument of type text `kind` is read out of its variant.
struct ArgumentReading {
  enum class Form : uint8_t {
    kAccessor,     // a variant accessor call other than AsObject(): "AsInt()", "AsDictionary()"
    kObject,       // "AsObject()": engine objects, and anything unknown
    kLibraryType,  // the binding library's type text itself ("gdnative.Real"), which has no accessor of its own
  };
  Form form;
  // The accessor call or the type text, as ConvertFunctionFor gives it.
  std::string text;

  // Whether the text is a variant accessor call (it begins with "As"), AsObject() included.
  bool ByAccessor() const { return form != Form::kLibraryType; }
};

// The reading of `kind`: the accessor of its type word ("AsInt()" for
// int, byte, int64, gdnative.Int64T, ...); for a text that begins with
// "gdnative." and has no accessor of its own, that text unchanged. Object
// types, and anything unknown, read as "AsObject()"; maps as
// "AsDictionary()"; arrays by the array key of ParseArrayType.
ArgumentReading ReadArgument(std::string_view kind);

// ReadArgument(kind).text.
std::string ConvertFunctionFor(std::string_view kind);

// Whether generated code can take a method argument of type text `kind`
// from a variant at all: false for the array and map forms (a text that
// begins with ArrayType, *ArrayType, MapType or *MapType), which have no
// Go spelling in the generated code; the method is then not registered.
bool ArgumentConverts(std::string_view kind);

// Whether generated code can hand a method result of type text `kind` to
// the engine: false for what no variant holds and the binding's VariantOf
// refuses, as far as the text tells:
//   - error;
//   - a map (MapType..., *MapType...) and a pointer to a slice or array
//     (*ArrayType...);
//   - a slice or array (ArrayType[elem]) whose element is not one that a
//     pool array or an Array holds: byte, uint8, int32, string, any,
//     gdnative.Real, gdnative.String, gdnative.Vector2, gdnative.Vector3,
//     gdnative.Color, or the element fallback (ArrayType[], which
//     []interface{} gives too);
//   - a pointer to a predeclared type (*int, *string, *error, ...), and a
//     pointer to a type of the binding other than *gdnative.Variant
//     (*gdnative.Pointer is the text of a pointer to any unsupported form);
//   - complex64, complex128 and gdnative.Pointer.
// Everything else converts, or is told only when the method runs (a
// struct type of the user's package, or gdnative.Variant, the text of a
// result written as a struct, interface, func or chan type): VariantOf
// refuses those with an error then. A method with such a result is not
// registered.
bool ResultConverts(std::string_view kind);

// The key that selects the accessor of an array type text: "arraytype_"
// followed by every character that stands inside top-level square brackets,
// groups one after the other, with each "gdnative." removed.
// ArrayType[gdnative.Vector2] gives arraytype_Vector2,
// MapType[string]ArrayType[int] gives arraytype_stringint, and a text
// without brackets gives arraytype_.
std::string ParseArrayType(std::string_view text);

// How a method's results, held in a variable named value, become a new
// variant.
struct ResultWrapping {
  enum class Form : uint8_t {
    kNone,    // "value": the results go to the binding as they are
    kTyped,   // one bool, uint, int, float64 or string result: its typed wrapper
    kVector,  // two or three float results: a Vector2 or Vector3 variant
  };
  Form form;
  // The expression, as NewVariantTypeFor gives it.
  std::string text;
};

// The wrapping of results of the type texts `result_kinds`, in order.
ResultWrapping WrapResults(const std::vector<std::string_view>& result_kinds);

// WrapResults(result_kinds).text.
std::string NewVariantTypeFor(const std::vector<std::string_view>& result_kinds);

// The variant-type constant a property of type text `type_text` is
// registered with: "gdnative.VariantTypeReal" for gdnative.Real, that is
// "VariantType" and the text with every "gdnative." removed, when the
// engine has such a variant type; for Go's own types, the engine type
// they convert to: bool gives VariantTypeBool, int and int64
// VariantTypeInt, float32 and float64 VariantTypeReal, string
// VariantTypeString; "gdnative.VariantTypeObject" for any other text (a
// pointer, a slice, uint8).
std::string PropertyVariantType(std::string_view type_text);

// Whether a property of type text `type_text` has a variant conversion in
// generated code: a text longer than "gdnative." that begins with it, one
// of bool, int, int64, float32, float64, string, or an engine class
// pointer (see PropertyHoldsObject). Others are not registered.
bool PropertyConverts(std::string_view type_text);

// Whether a property of type text `type_text` holds an engine object: the
// text is "*godot." and a name (*godot.Texture, *godot.PackedScene). Such
// a property is registered with the Object variant type and, unless its tag
// says otherwise, the resourceType hint naming its class; generated code
// refuses a value of another class.
bool PropertyHoldsObject(std::string_view type_text);

// How a property's value goes into and out of its variant.
struct PropertyAccess {
  // gdnative.Int, which has neither accessor nor constructor of its own
  // name: read by AsInt() and converted, wrapped through Int64T.
  bool through_int;
  // The name after "As" of the accessor that reads it: the type text with
  // every "gdnative." removed (gdnative.Real gives Real).
  std::string accessor;
  // The name after "NewVariant" of the constructor that wraps it: the type
  // text without its leading "gdnative.", if any. A text without it is
  // taken whole ("int"): readable, though not a binding library function.
  std::string constructor;
};
PropertyAccess PropertyAccessFor(std::string_view type_text);

}  // namespace quillon::model

#endif  // QUILLON_MODEL_VARIANT_MAPPING_H_
