/* The library's own C interface, for every binding (the C++ class API, which
 * is compiled into the user's library, included): naming the init and
 * terminate lists, the debug switch, and the engine's core table.
 *
 * Plain C, so that C code (and cgo) can include it. */
#ifndef QUILLON_RUNTIME_ENTRY_LIBRARY_API_H_
#define QUILLON_RUNTIME_ENTRY_LIBRARY_API_H_

#include <stdbool.h>
#include <stdint.h>

#include <quillon/engine/export.h>
#include <quillon/engine/godot_api.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One function of the init or terminate list and the user pointer it is
 * called with. */
typedef struct quillon_init_entry {
  void (*func)(void *user);
  void *user;
} quillon_init_entry;

/* Replaces the init list with the count entries of entries, in order. A
 * count of 0 (or null entries) empties the list; entries without a function
 * are dropped. Call it before the engine calls godot_nativescript_init, for
 * instance from a static initialiser of the library: the list is
 * constant-initialised, so that is safe. */
QUILLON_EXPORT void quillon_set_nativescript_init(const quillon_init_entry *entries, int32_t count);

/* Replaces the terminate list, which godot_nativescript_terminate runs in
 * order when the engine lets NativeScript go (at exit, before it counts the
 * objects left), with the count entries of entries, like
 * quillon_set_nativescript_init does for the init list; the same rules and
 * the same time to call it. */
QUILLON_EXPORT void quillon_set_nativescript_terminate(const quillon_init_entry *entries, int32_t count);

/* Add the count entries of entries after those of the init list, or of the
 * terminate list, in order, with the rules and at the time of the two
 * functions above. A binding (and each file of the C++ class API) adds
 * rather than replaces, so that one library can hold classes of several
 * languages and files, whatever order their load-time initialisers run in. */
QUILLON_EXPORT void quillon_add_nativescript_init(const quillon_init_entry *entries, int32_t count);
QUILLON_EXPORT void quillon_add_nativescript_terminate(const quillon_init_entry *entries, int32_t count);

/* Turns the debug lines of the entry points and the instance callbacks on or
 * off. Off at start. */
QUILLON_EXPORT void quillon_set_debug(bool enabled);

/* The engine's core API table: null
 * before godot_gdnative_init and after godot_gdnative_terminate. */
QUILLON_EXPORT const godot_gdnative_core_api_struct *quillon_core_api(void);

/* The engine's GDNativeLibrary resource that loaded this library (the
 * library of a NativeScript resource made at run time): null before
 * godot_gdnative_init and after godot_gdnative_terminate. */
QUILLON_EXPORT godot_object *quillon_gdnative_library(void);

/* The live engine object whose instance ID is id (Object.get_instance_id),
 * or null when there is none: never there, or freed since. Asks the
 * engine's object table, through the core API 1.2 table; null when the
 * engine has no such table, and before godot_gdnative_init. */
QUILLON_EXPORT godot_object *quillon_instance_from_id(int64_t id);

/* What a binding keeps of an engine object to tell later, in one load,
 * whether it still lives: live_id points to a cell that holds id (the
 * object's instance ID) while the object lives, and 0 from the moment the
 * engine destroys it; the cell may then go to a later object, whose ID
 * differs, so compare the cell with id (an atomic 64-bit load, from any
 * thread). The first request for an object makes its cell, as per-object
 * data of the engine's, which the engine keeps without a lock: so live_id
 * is null, and id 0, unless the caller is the thread that ran
 * godot_nativescript_init (the engine's main thread), and also for a null
 * or reference-counted object (any thread may destroy one; a holder of a
 * reference keeps it alive) and when the engine has no NativeScript 1.1 or
 * core 1.2 table. Ask quillon_instance_from_id then. */
typedef struct quillon_object_watch {
  const int64_t *live_id;
  int64_t id;
} quillon_object_watch;

QUILLON_EXPORT quillon_object_watch quillon_watch_object(godot_object *object);

/* The user data of object's NativeScript instance: what the create function
 * of its class returned, or null when object has no NativeScript instance
 * (no script, or a script of another language). The instance may be of any
 * library's class: the caller tells its own apart. Null before
 * godot_gdnative_init and when the engine gave no NativeScript table. */
QUILLON_EXPORT void *quillon_instance_user_data(godot_object *object);

#ifdef __cplusplus
}
#endif

#endif /* QUILLON_RUNTIME_ENTRY_LIBRARY_API_H_ */
