/*
 * Holds the constant table that says how each built-in engine type is passed between Go and C, and
 * the lookups into it. FindEngineType searches the table by the engine's name for a type, while
 * objects and enums, whose names are open-ended, have accessors of their own: ObjectTravel returns
 * the table's last row and EnumTravel a separate constant. The rows are filled by position in the
 * order of EngineType's fields, so an empty string marks a piece that the type does not have and
 * cannot be left out. All of it is constant data, and the pointers and references handed out stay
 * valid for the whole run.
 */
#include "cmd/godotgen/engine_types.h"

#include <iterator>

namespace godotgen {
namespace {

using K = TravelKind;

// Keep in step with the helpers of binding/godot/calls.go.
constexpr EngineType kTypes[] = {
    {"void", K::kVoid, "Void", "", "void", "", "", "", "", ""},
    {"bool", K::kScalar, "Bool", "bool", "bool", "", "", "", "gdnative.NewVariantBool", "AsBool"},
    {"int", K::kScalar, "Int", "int64", "int64_t", "", "", "", "gdnative.NewVariantInt", "AsInt"},
    {"float", K::kScalar, "Float", "float64", "double", "", "", "", "gdnative.NewVariantReal", "AsDouble"},
    {"String", K::kText, "String", "string", "godot_string", "", "", "string_destroy", "gdnative.NewVariantString",
     "AsString"},
    {"NodePath", K::kText, "NodePath", "gdnative.NodePath", "godot_node_path", "", "", "node_path_destroy",
     "gdnative.NewVariantNodePath", "AsNodePath"},
    {"Variant", K::kBytes, "Variant", "gdnative.Variant", "godot_variant", "", "", "", "", ""},
    {"Vector2", K::kBytes, "Vector2", "gdnative.Vector2", "godot_vector2", "", "", "", "gdnative.NewVariantVector2",
     "AsVector2"},
    {"Vector3", K::kBytes, "Vector3", "gdnative.Vector3", "godot_vector3", "", "", "", "gdnative.NewVariantVector3",
     "AsVector3"},
    {"Rect2", K::kBytes, "Rect2", "gdnative.Rect2", "godot_rect2", "", "", "", "gdnative.NewVariantRect2", "AsRect2"},
    {"Transform2D", K::kBytes, "Transform2D", "gdnative.Transform2D", "godot_transform2d", "", "", "",
     "gdnative.NewVariantTransform2D", "AsTransform2D"},
    {"Plane", K::kBytes, "Plane", "gdnative.Plane", "godot_plane", "", "", "", "gdnative.NewVariantPlane", "AsPlane"},
    {"Quat", K::kBytes, "Quat", "gdnative.Quat", "godot_quat", "", "", "", "gdnative.NewVariantQuat", "AsQuat"},
    {"AABB", K::kBytes, "Aabb", "gdnative.Aabb", "godot_aabb", "", "", "", "gdnative.NewVariantAabb", "AsAabb"},
    {"Basis", K::kBytes, "Basis", "gdnative.Basis", "godot_basis", "", "", "", "gdnative.NewVariantBasis", "AsBasis"},
    {"Transform", K::kBytes, "Transform", "gdnative.Transform", "godot_transform", "", "", "",
     "gdnative.NewVariantTransform", "AsTransform"},
    {"Color", K::kBytes, "Color", "gdnative.Color", "godot_color", "", "", "", "gdnative.NewVariantColor", "AsColor"},
    {"RID", K::kBytes, "Rid", "gdnative.Rid", "godot_rid", "", "", "", "gdnative.NewVariantRid", "AsRid"},
    {"Array", K::kPacked, "Array", "gdnative.Array", "godot_array", "new_array", "as_array", "array_destroy",
     "gdnative.NewVariantArray", "AsArray"},
    {"Dictionary", K::kPacked, "Dictionary", "gdnative.Dictionary", "godot_dictionary", "new_dictionary",
     "as_dictionary", "dictionary_destroy", "gdnative.NewVariantDictionary", "AsDictionary"},
    {"PoolByteArray", K::kPacked, "PoolByteArray", "gdnative.PoolByteArray", "godot_pool_byte_array",
     "new_pool_byte_array", "as_pool_byte_array", "pool_byte_array_destroy", "gdnative.NewVariantPoolByteArray",
     "AsPoolByteArray"},
    {"PoolIntArray", K::kPacked, "PoolIntArray", "gdnative.PoolIntArray", "godot_pool_int_array",
     "new_pool_int_array", "as_pool_int_array", "pool_int_array_destroy", "gdnative.NewVariantPoolIntArray",
     "AsPoolIntArray"},
    {"PoolRealArray", K::kPacked, "PoolRealArray", "gdnative.PoolRealArray", "godot_pool_real_array",
     "new_pool_real_array", "as_pool_real_array", "pool_real_array_destroy", "gdnative.NewVariantPoolRealArray",
     "AsPoolRealArray"},
    {"PoolStringArray", K::kPacked, "PoolStringArray", "gdnative.PoolStringArray", "godot_pool_string_array",
     "new_pool_string_array", "as_pool_string_array", "pool_string_array_destroy",
     "gdnative.NewVariantPoolStringArray", "AsPoolStringArray"},
    {"PoolVector2Array", K::kPacked, "PoolVector2Array", "gdnative.PoolVector2Array", "godot_pool_vector2_array",
     "new_pool_vector2_array", "as_pool_vector2_array", "pool_vector2_array_destroy",
     "gdnative.NewVariantPoolVector2Array", "AsPoolVector2Array"},
    {"PoolVector3Array", K::kPacked, "PoolVector3Array", "gdnative.PoolVector3Array", "godot_pool_vector3_array",
     "new_pool_vector3_array", "as_pool_vector3_array", "pool_vector3_array_destroy",
     "gdnative.NewVariantPoolVector3Array", "AsPoolVector3Array"},
    {"PoolColorArray", K::kPacked, "PoolColorArray", "gdnative.PoolColorArray", "godot_pool_color_array",
     "new_pool_color_array", "as_pool_color_array", "pool_color_array_destroy", "gdnative.NewVariantPoolColorArray",
     "AsPoolColorArray"},
    {"Object", K::kObject, "Object", "unsafe.Pointer", "void *", "", "", "", "", ""},
};

// Kept outside kTypes so that a search for the name "enum" finds nothing. It shares the int row's
// Go type, C type and variant functions, and differs in its kind, which marks a result to be read
// back as 32 bits, and in the helper name part "Enum".
constexpr EngineType kEnum = {"enum", K::kEnum, "Enum", "int64", "int64_t", "", "", "", "gdnative.NewVariantInt",
                              "AsInt"};

}  // namespace

// Compares whole names, with case: "AABB" is found, but "Aabb", the same row's helper name part,
// is not. The loop stops one short of the end to leave out the Object row: with 28 rows it looks
// at indexes 0 to 26, and Object is at 27. "void" is an ordinary row, so it gives a result of kind
// kVoid and not null.
const EngineType* FindEngineType(std::string_view name) {
  // "Object" is a class; it is found as one.
  for (size_t i = 0; i + 1 < std::size(kTypes); ++i) {
    if (kTypes[i].engine == name) return &kTypes[i];
  }
  // Reached for "Object", for class names such as "Node", for enum names such as
  // "enum.Node::PauseMode" and for an empty name. Null does not tell these apart, so the caller
  // has to.
  return nullptr;
}

// Relies on Object being the last row of kTypes. A new type must go in above it: a row added below
// would be returned here as the travel of objects, could not be found by its own name, and would
// let FindEngineType find "Object".
const EngineType& ObjectTravel() { return kTypes[std::size(kTypes) - 1]; }
const EngineType& EnumTravel() { return kEnum; }

}  // namespace godotgen
