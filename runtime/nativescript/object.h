#ifndef QUILLON_RUNTIME_NATIVESCRIPT_OBJECT_H_
#define QUILLON_RUNTIME_NATIVESCRIPT_OBJECT_H_

#include <string>

#include <quillon/engine/godot_types.h>

namespace quillon::runtime::nativescript {

// One engine object, by its pointer. Passed by value; owns nothing.
struct Object {
  godot_object* base;

  // A text that names the object for as long as it lives: its address, as
  // "0x" and lower-case hex digits.
  std::string ID() const;
};

}  // namespace quillon::runtime::nativescript

#endif  // QUILLON_RUNTIME_NATIVESCRIPT_OBJECT_H_
