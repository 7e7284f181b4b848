// Package engine is the plumbing between the binding's packages and the
// engine that both gdnative and godot use: whether the engine is there
// (Ready), its method binds (Bind, Lookup, Call), its singletons, and its
// strings (String).
//
// cgo gives every package its own C types, so nothing here takes or
// returns one: engine values cross as this package's Go types of the same
// layout (String, Variant) and engine addresses as uintptr, which the
// callers convert from their own C types with unsafe.
package engine

// #cgo pkg-config: quillon
// #include "engine.h"
import "C"

// Ready tells whether the engine has initialised the library: before that,
// and after it terminates, nothing can be asked of it.
func Ready() bool { return bool(C.qe_ready()) }
