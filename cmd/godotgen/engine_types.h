#ifndef QUILLON_CMD_GODOTGEN_ENGINE_TYPES_H_
#define QUILLON_CMD_GODOTGEN_ENGINE_TYPES_H_

#include <string>
#include <string_view>

// How each engine type travels through a typed call: its Go form in the
// generated signatures, and the pieces the call helpers are made of. A
// `$` in a piece stands for the argument's number.
namespace godotgen {

enum class TravelKind {
  kVoid,
  kScalar,   // bool, int, float: by value in C
  kEnum,     // an int, read back as the engine's 32 bits
  kText,     // String, NodePath: the bytes go to C, which makes the engine value
  kObject,   // the object's address itself is the argument
  kBytes,    // Variant, vectors, transforms, colours, RID: the value's bytes by value
  kPacked,   // Array, Dictionary, pool arrays: through a variant of the value
};

struct EngineType {
  std::string_view engine;   // "Vector2"
  TravelKind kind;
  std::string_view code;     // part of a call helper's name: "Vector2"
  std::string_view go_type;  // in signatures: "gdnative.Vector2"
  std::string_view c_type;   // the engine's C value type: "godot_vector2"
  // For kPacked: the engine's constructor of a variant from the value and
  // the accessor back, without "godot_variant_": "new_array", "as_array";
  // for kText the value's constructor from a string and destructor.
  std::string_view c_to_variant;
  std::string_view c_from_variant;
  std::string_view c_destroy;  // the value's destructor, without "godot_"
  // The gdnative functions between the Go value and a variant.
  std::string_view go_new_variant;  // "gdnative.NewVariantArray"
  std::string_view go_as;           // "AsArray"
};

// The engine type named `name` in the dump ("int", "Vector2", "String"), or
// null when it is not a built-in type (a class, an enum or unknown).
const EngineType* FindEngineType(std::string_view name);

// The travel of an object argument or result, and of an enum.
const EngineType& ObjectTravel();
const EngineType& EnumTravel();

}  // namespace godotgen

#endif  // QUILLON_CMD_GODOTGEN_ENGINE_TYPES_H_
