package gdnative

// #include "cvalues.h"
import "C"

import (
	"runtime"
	"sync/atomic"
	"time"
	"unsafe"
)

// heldReference is one reference to a reference-counted engine object,
// held for Go: the copies of an Object share it, and it is given back when
// Go collects it, after the last of them.
type heldReference struct{ ptr unsafe.Pointer }

var (
	objectIsClass        = lazyBind{class: "Object", method: "is_class"}
	referenceReference   = lazyBind{class: "Reference", method: "reference"}
	referenceUnreference = lazyBind{class: "Reference", method: "unreference"}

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
	if !bool(C.q_reference_taken(objectIsClass.get().p, referenceReference.get().p, ptr)) {
		return Object{ptr: ptr}
	}
	return holding(ptr)
}

// objectOfVariant is AsObject's work: the object of an object variant,
// held as HoldObject holds it.
func objectOfVariant(v *C.godot_variant) Object {
	h := C.q_variant_object_held(v, objectIsClass.get().p, referenceReference.get().p)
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

// drop gives the reference back, which frees the object when it was the
// last. Once the engine has let the library go there is nothing to give
// back.
func (h *heldReference) drop() {
	defer heldReferences.Add(-1)
	if !engineReady() {
		return
	}
	if unreference := referenceUnreference.get(); unreference.IsValid() {
		C.q_reference_drop(unreference.p, h.ptr)
	}
}

// dropUnreachedReferences collects Go's garbage until the references held
// for objects that Go no longer reaches have been given back: until none is
// held, or until some collections in a row give none back (Go still reaches
// those, in a package variable say).
func dropUnreachedReferences() {
	const patience = 10
	for idle := 0; idle < patience && heldReferences.Load() > 0; idle++ {
		before := heldReferences.Load()
		runtime.GC()
		time.Sleep(time.Millisecond)
		if heldReferences.Load() < before {
			idle = -1
		}
	}
}
