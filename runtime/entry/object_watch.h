// The object watch: for every engine object a binding asks about, a cell
// that holds the object's instance ID while it lives and 0 from the moment
// the engine destroys it. A binding that keeps an object's address keeps
// its cell and ID beside it, and tells a live object from a freed one by
// one load, without asking the engine's object table.
//
// The cells are the object's instance binding data, registered with the
// NativeScript 1.1 table: the engine makes one the first time it is asked
// for an object, and hands it back as it destroys the object. A cell
// handed back goes to a later object; since instance IDs are not reused, a
// holder of the old ID sees the difference. Cells are never freed, so a
// stale holder's load always reads a cell.
#ifndef QUILLON_RUNTIME_ENTRY_OBJECT_WATCH_H_
#define QUILLON_RUNTIME_ENTRY_OBJECT_WATCH_H_

#include <atomic>
#include <cstdint>

#include "runtime/engine/godot_api.h"

namespace quillon::runtime {

// Registers the cells with the engine's NativeScript 1.1 table, when the
// NativeScript table found at init leads to one. Called by
// godot_nativescript_init before the init list runs; a second call while
// watching does nothing.
void StartObjectWatch();

// Unregisters them: the engine hands back every cell it holds, so every
// watched object reads as freed from then on, and later objects get no
// cell. Called by godot_nativescript_terminate after the terminate list.
void StopObjectWatch();

// The cell of the live object at object, made on the first request, or
// null when there is no watch (no NativeScript 1.1 or core 1.2 table,
// before godot_nativescript_init, after terminate), object is null or
// reference-counted, or the caller is not the thread that ran
// godot_nativescript_init. The engine keeps its objects' binding data
// without a lock, so cells are made and read on that one thread; and a
// reference-counted object, which any thread may destroy, gets none (a
// holder of a reference keeps it alive anyway).
const std::atomic<int64_t>* WatchObject(godot_object* object);

}  // namespace quillon::runtime

#endif  // QUILLON_RUNTIME_ENTRY_OBJECT_WATCH_H_
