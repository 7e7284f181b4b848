package gdnative

// #include "cvalues.h"
import "C"

import (
	"runtime"
	"unsafe"
)

// heldReference is one reference to a reference-counted engine object,
// held for Go: the copies of an Object share it, and it is dropped when Go
// collects it, after the last of them.
type heldReference struct{ ptr unsafe.Pointer }

var (
	objectIsClass        = lazyBind{class: "Object", method: "is_class"}
	referenceReference   = lazyBind{class: "Reference", method: "reference"}
	referenceUnreference = lazyBind{class: "Reference", method: "unreference"}
)

// holdObject makes the Object of the engine object at p, which the caller
// has from the engine (a variant holds it, say). When the object is
// reference-counted, the Object takes a reference of its own.
func holdObject(p unsafe.Pointer) Object {
	if p == nil {
		return Object{}
	}
	isClass, reference := objectIsClass.get(), referenceReference.get()
	if !isClass.IsValid() || !reference.IsValid() || !bool(C.q_reference_taken(isClass.p, reference.p, p)) {
		return Object{ptr: p}
	}
	h := &heldReference{ptr: p}
	runtime.SetFinalizer(h, (*heldReference).drop)
	return Object{ptr: p, held: h}
}

// drop gives the reference back, which frees the object when it was the
// last. Once the engine has let the library go there is nothing to give
// back.
func (h *heldReference) drop() {
	if !engineReady() {
		return
	}
	if unreference := referenceUnreference.get(); unreference.IsValid() {
		C.q_reference_drop(unreference.p, h.ptr)
	}
}
