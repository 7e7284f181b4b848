/* The three entry points that the engine looks up by name in a GDNative
 * library and calls at load and unload time, in this order:
 *
 *   godot_gdnative_init(options)      once, after loading: stores the core
 *                                     table, marks the library initialised,
 *                                     sends the standard line logger to the
 *                                     engine console and finds the
 *                                     NativeScript table among the
 *                                     extensions (the last of type 1 wins)
 *   godot_nativescript_init(handle)   stores the handle and runs the init
 *                                     list, which registers the classes
 *   godot_nativescript_terminate(handle)
 *                                     when the engine lets NativeScript go,
 *                                     at exit, before it counts the objects
 *                                     left: runs the terminate list
 *   godot_gdnative_terminate(options) before unloading: clears both tables;
 *                                     the library stays initialised and the
 *                                     handle stays
 *
 * None of them lets an exception reach the engine.
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_ENTRY_ENTRY_POINTS_H_
#define QUILLON_RUNTIME_ENTRY_ENTRY_POINTS_H_

#include "runtime/engine/export.h"
#include "runtime/engine/godot_api.h"

#ifdef __cplusplus
extern "C" {
#endif

QUILLON_EXPORT void godot_gdnative_init(godot_gdnative_init_options *options);
QUILLON_EXPORT void godot_gdnative_terminate(godot_gdnative_terminate_options *options);
QUILLON_EXPORT void godot_nativescript_init(void *handle);
QUILLON_EXPORT void godot_nativescript_terminate(void *handle);

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_ENTRY_ENTRY_POINTS_H_ */
