#ifndef QUILLON_GDNATIVE_NATIVESCRIPT_VARIANT_H_
#define QUILLON_GDNATIVE_NATIVESCRIPT_VARIANT_H_

#include <type_traits>

#include "gdnative/engine/godot_types.h"

namespace gdnative::nativescript {

// A pointer to one 24-byte engine variant. Passed by value; owns nothing.
// The variants that callbacks hand to registered functions are the engine's
// own, borrowed for the duration of the call.
struct Variant {
  godot_variant* base;

  godot_variant* getBase() const { return base; }

  // Destroys the engine variant at base through the core table, when there
  // is one and base is not null. The memory itself stays with its owner.
  void Destroy() const;
};

// A list of Variants has the layout of the engine's array of variant
// pointers; the C interface passes one as the other.
static_assert(std::is_standard_layout_v<Variant> && std::is_trivial_v<Variant> &&
              sizeof(Variant) == sizeof(godot_variant*));

}  // namespace gdnative::nativescript

#endif  // QUILLON_GDNATIVE_NATIVESCRIPT_VARIANT_H_
