// The init list: the functions that register the user's classes, which
// godot_nativescript_init runs in order; and beside it the terminate list,
// which godot_nativescript_terminate runs in order when the engine lets
// NativeScript go (at exit, before it counts the objects left). User code
// names them once, at load time (for instance from a static initialiser of
// its library, which runs before the engine calls any entry point), with
// SetNativeScriptInit and SetNativeScriptTerminate. Every language's binding
// hooks in the same way, through the C functions of library_api.h.
#ifndef QUILLON_RUNTIME_ENTRY_INIT_LIST_H_
#define QUILLON_RUNTIME_ENTRY_INIT_LIST_H_

#include <functional>
#include <vector>

namespace quillon::runtime {

using NativeScriptInitFunc = std::function<void()>;

// Empty at start. Constant-initialised, so a static initialiser of another
// library may replace it before the engine calls in. Written by
// SetNativeScriptInit only, read by godot_nativescript_init; no lock.
extern constinit std::vector<NativeScriptInitFunc> nativescript_init_funcs;

// Replaces the init list with `funcs`, in that order. Empty functions are
// dropped.
void SetNativeScriptInit(std::vector<NativeScriptInitFunc> funcs);

using NativeScriptTerminateFunc = std::function<void()>;

// Empty at start, constant-initialised like the init list. Written by
// SetNativeScriptTerminate only, read by godot_nativescript_terminate.
extern constinit std::vector<NativeScriptTerminateFunc> nativescript_terminate_funcs;

// Replaces the terminate list with `funcs`, in that order. Empty functions
// are dropped.
void SetNativeScriptTerminate(std::vector<NativeScriptTerminateFunc> funcs);

}  // namespace quillon::runtime

#endif  // QUILLON_RUNTIME_ENTRY_INIT_LIST_H_
