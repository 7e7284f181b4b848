package gdnative

// #include "cvalues.h"
import "C"

import (
	"unsafe"

	"quillon.local/binding/internal/engine"
)

// engineString is an engine string in the form the shared plumbing takes.
func engineString(s C.godot_string) engine.String { return *(*engine.String)(unsafe.Pointer(&s)) }

// goString copies an engine string into a Go text; s stays the caller's.
func goString(s C.godot_string) string { return engine.GoString(engineString(s)) }

// destroyString releases an engine string that Go holds.
func destroyString(s C.godot_string) { engineString(s).Destroy() }
