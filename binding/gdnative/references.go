package gdnative

// #include "cvalues.h"
import "C"

import (
	"runtime"
	"sync/atomic"
	"time"
	"unsafe"

	"quillon.local/binding/internal/engine"
)

// heldReference is one reference to a reference-counted engine object,
// held for Go: the copies of an Object share it, and it is given back when
// Go collects it, after the last of them, on the engine's main thread.
type heldReference struct {
	ptr      unsafe.Pointer
	released atomic.Bool // given back already (Object.releaseLater), not by the finalizer
}

var (
	objectIsClass        = engine.Bind{Class: "Object", Method: "is_class"}
	referenceReference   = engine.Bind{Class: "Reference", Method: "reference"}
	referenceUnreference = engine.Bind{Class: "Reference", Method: "unreference"}

	// heldReferences counts the references held for Go and not yet given
	// back.
	heldReferences atomic.Int64
)

// HoldObject returns the Object of the engine object at ptr, which the
// caller has from the engine (a variant holds it, say). When the object is
// reference-counted, the Object takes a reference of its own, shared by its
// copies and given back when Go has collected the last of them; the engine
// refuses one to an object whose count has already reached zero, and then
// the Object holds none. Objects of other classes live as the engine
// decides.
func HoldObject(ptr unsafe.Pointer) Object {
	if ptr == nil {
		return Object{}
	}
	if !bool(C.q_reference_taken(cBind(&objectIsClass), cBind(&referenceReference), ptr)) {
		return Object{ptr: ptr}
	}
	return holding(ptr)
}

// HoldsReference tells whether o holds, for Go, one of the references of
// its reference-counted engine object: then the object lives at least as
// long as o or a copy of it is reachable.
func (o Object) HoldsReference() bool { return o.held != nil && !o.held.released.Load() }

// objectOfVariant is AsObject's work: the object of an object variant,
// held as HoldObject holds it.
func objectOfVariant(v *C.godot_variant) Object {
	h := C.q_variant_object_held(v, cBind(&objectIsClass), cBind(&referenceReference))
	if !bool(h.taken) {
		return Object{ptr: unsafe.Pointer(h.object)}
	}
	return holding(unsafe.Pointer(h.object))
}

// AdoptReference returns the Object of the reference-counted engine object
// at ptr, taking over one reference that the caller holds (the engine hands
// one with each reference-counted object that a method returns): it is
// given back when Go has collected the last copy of the Object.
func AdoptReference(ptr unsafe.Pointer) Object {
	if ptr == nil {
		return Object{}
	}
	return holding(ptr)
}

func holding(ptr unsafe.Pointer) Object {
	h := &heldReference{ptr: ptr}
	heldReferences.Add(1)
	runtime.SetFinalizer(h, (*heldReference).drop)
	return Object{ptr: ptr, held: h}
}

// drop is the finalizer: Go has collected the last copy. The reference is
// given back on the main thread (see mainQueue): never from the collector's
// thread, where freeing the object would race with the engine's servers.
func (h *heldReference) drop() {
	if h.released.Load() {
		return
	}
	queueRelease(h.ptr)
}

// giveBack drops one reference that Go held, which frees the object when it
// was the last. Once the engine has let the library go there is nothing to
// give back. Only on the main thread.
func giveBack(ptr unsafe.Pointer) {
	defer heldReferences.Add(-1)
	if !engine.Ready() {
		return
	}
	if unreference := cBind(&referenceUnreference); unreference != nil {
		C.q_reference_drop(unreference, ptr)
	}
}

// dropUnreachedReferences collects Go's garbage, with drain giving back
// what the finalizers queued, until the references held for objects that Go
// no longer reaches have been given back: until none is held, or until some
// collections in a row give none back.
func dropUnreachedReferences(drain func()) {
	const patience = 10
	for idle := 0; idle < patience && heldReferences.Load() > 0; idle++ {
		before := heldReferences.Load()
		runtime.GC()
		time.Sleep(time.Millisecond)
		drain()
		if heldReferences.Load() < before {
			idle = -1
		}
	}
}
