// The init list: the functions that register the user's classes, which
// godot_nativescript_init runs in order; and beside it the terminate list,
// which godot_nativescript_terminate runs in order when the engine lets
// NativeScript go (at exit, before it counts the objects left). User code
// names them at load time (for instance from a static initialiser of its
// library, which runs before the engine calls any entry point). Every
// language's binding, and every file of the C++ class API, adds its
// functions after those already there (AddNativeScriptInit and
// AddNativeScriptTerminate, through the C functions of library_api.h), so
// that one library can hold the classes of several files and languages
// whatever order their initialisers run in.
#ifndef QUILLON_RUNTIME_ENTRY_INIT_LIST_H_
#define QUILLON_RUNTIME_ENTRY_INIT_LIST_H_

#include <functional>
#include <vector>

namespace quillon::runtime {

using NativeScriptInitFunc = std::function<void()>;

// Empty at start. Constant-initialised, so a static initialiser of another
// library may change it before the engine calls in. Written by
// SetNativeScriptInit and AddNativeScriptInit only, read by
// godot_nativescript_init; no lock.
extern constinit std::vector<NativeScriptInitFunc> nativescript_init_funcs;

// Replaces the init list with `funcs`, in that order. Empty functions are
// dropped.
void SetNativeScriptInit(std::vector<NativeScriptInitFunc> funcs);

// Adds `funcs` after the functions of the init list, in that order. Empty
// functions are dropped.
void AddNativeScriptInit(std::vector<NativeScriptInitFunc> funcs);

using NativeScriptTerminateFunc = std::function<void()>;

// Empty at start, constant-initialised like the init list. Written by
// SetNativeScriptTerminate and AddNativeScriptTerminate only, read by
// godot_nativescript_terminate.
extern constinit std::vector<NativeScriptTerminateFunc> nativescript_terminate_funcs;

// Replaces the terminate list with `funcs`, in that order. Empty functions
// are dropped.
void SetNativeScriptTerminate(std::vector<NativeScriptTerminateFunc> funcs);

// Adds `funcs` after the functions of the terminate list, in that order.
// Empty functions are dropped.
void AddNativeScriptTerminate(std::vector<NativeScriptTerminateFunc> funcs);

}  // namespace quillon::runtime

#endif  // QUILLON_RUNTIME_ENTRY_INIT_LIST_H_
