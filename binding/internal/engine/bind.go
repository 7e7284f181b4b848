package engine

// #include <stdlib.h>
// #include "engine.h"
import "C"

import (
	"fmt"
	"sync/atomic"
	"unsafe"
)

// Bind is an engine method of an engine class, found in the engine's
// method table on first use and kept: the engine's binds live as long as
// the engine. A Bind is declared once, as a package variable, with the
// engine's names:
//
//	var nodeGetName = engine.Bind{Class: "Node", Method: "get_name"}
type Bind struct {
	Class, Method string
	p             unsafe.Pointer // *godot_method_bind, set once found
}

// Get returns the engine's bind. A call before the engine initialised the
// library, or of a method the engine does not have (an editor class in an
// export build, say), panics with the method's name; the binding's
// callbacks report such a panic on the engine console. The typed classes
// of package godot call through Get, and the messages name that package.
func (b *Bind) Get() unsafe.Pointer {
	if p := atomic.LoadPointer(&b.p); p != nil {
		return p
	}
	return b.mustFind()
}

// mustFind is Get's first use, apart so that Get is inlined in the typed
// calls.
func (b *Bind) mustFind() unsafe.Pointer {
	if !Ready() {
		panic(fmt.Sprintf("godot: %s.%s called before the engine initialised the library", b.Class, b.Method))
	}
	p := b.Find()
	if p == nil {
		panic(fmt.Sprintf("godot: the engine has no method %s.%s", b.Class, b.Method))
	}
	return p
}

// Find returns the engine's bind, or nil when the engine has not initialised
// the library yet or has no such method; only a bind found is kept.
func (b *Bind) Find() unsafe.Pointer {
	if p := atomic.LoadPointer(&b.p); p != nil {
		return p
	}
	p := Lookup(b.Class, b.Method)
	if p != nil {
		atomic.StorePointer(&b.p, p)
	}
	return p
}

// Lookup asks the engine for the method of class, each time; nil when the
// engine has not initialised the library yet or has no such method.
func Lookup(class, method string) unsafe.Pointer {
	if !Ready() {
		return nil
	}
	c, m := C.CString(class), C.CString(method)
	defer C.free(unsafe.Pointer(c))
	defer C.free(unsafe.Pointer(m))
	return C.qe_method_bind(c, m)
}

// CallStatus is the engine's verdict on a variant call: its error code (0
// when the call was made), the argument it refused (from 0) and the
// variant type it expected there.
type CallStatus struct {
	Error, Argument, Expected int
}

// Call calls the method bind on the engine object at object with the n
// variants at args, one after the other (borrowed: still the caller's),
// through the engine's variant call. The result is the caller's, also when
// the engine refused the call (then nil).
func Call(bind, object unsafe.Pointer, args *Variant, n int) (Variant, CallStatus) {
	r := C.qe_method_bind_call(C.uintptr_t(uintptr(bind)), C.uintptr_t(uintptr(object)), (*C.godot_variant)(unsafe.Pointer(args)), C.int(n))
	s := CallStatus{Error: int(r.status.error), Argument: int(r.status.argument), Expected: int(r.status.expected)}
	return *(*Variant)(unsafe.Pointer(&r.result)), s
}

// Singleton returns the engine's singleton object of that name, or nil (also
// before the engine has initialised the library).
func Singleton(name string) unsafe.Pointer {
	if !Ready() {
		return nil
	}
	n := C.CString(name)
	defer C.free(unsafe.Pointer(n))
	return C.qe_singleton(n)
}
