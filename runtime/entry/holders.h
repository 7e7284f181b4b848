// The two process-wide holders of what the engine hands the library at load
// time, and the check that the logger runs before it talks to the engine.
//
// Both holders are constant-initialised: they hold their start-up values
// before any code of the process runs, so an entry point called by the
// engine never waits for the library's start-up. They are written only by
// the entry points (entry_points.h), which the engine calls before, and
// never at the same time as, any instance callback; everything else only
// reads them. No lock guards them.
#ifndef QUILLON_RUNTIME_ENTRY_HOLDERS_H_
#define QUILLON_RUNTIME_ENTRY_HOLDERS_H_

#include "runtime/engine/godot_api.h"

namespace quillon::runtime {

struct GDNativeHolder {
  // The engine's core API table: null until godot_gdnative_init, and again
  // after godot_gdnative_terminate.
  const godot_gdnative_core_api_struct* api = nullptr;
  // The engine's GDNativeLibrary resource that loaded this library, as
  // godot_gdnative_init received it; null before, and after terminate.
  godot_object* library = nullptr;
  // Set by godot_gdnative_init and never cleared.
  bool initialized = false;

  bool IsInitialized() const { return initialized; }
};

struct NativeScriptHolder {
  // The engine's NativeScript extension table: null until godot_gdnative_init
  // finds one, and again after godot_gdnative_terminate.
  const godot_gdnative_ext_nativescript_api_struct* api = nullptr;
  // The handle godot_nativescript_init received; the first argument of every
  // NativeScript registration. Null until then; terminate keeps it.
  void* handle = nullptr;
};

extern constinit GDNativeHolder gdnative_holder;
extern constinit NativeScriptHolder nativescript_holder;

// The message of the fatal error that CheckInit raises.
inline constexpr const char kNotInitializedMessage[] =
    "GDNative has not initialized! You cannot call this in init()!";

// Does nothing once godot_gdnative_init has run. Before that it is a fatal
// error: the message and a line feed go to standard error and the process
// aborts. Nothing is thrown, so no engine frame is unwound.
void CheckInit();

}  // namespace quillon::runtime

#endif  // QUILLON_RUNTIME_ENTRY_HOLDERS_H_
