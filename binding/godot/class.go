package godot

// #include "calls.h"
import "C"

import (
	"fmt"
	"reflect"
	"runtime"
	"sync/atomic"
	"unsafe"

	"quillon.local/binding/gdnative"
)

// Class is implemented by every engine class type of this package and by
// every type that embeds one (a registered struct, for instance): a Go
// value that stands for an engine object of a known class.
type Class interface {
	EngineObject() gdnative.Object
	AttachObject(owner gdnative.Object)
	className() string
	object() *Object
}

var mbInstanceID = methodBind{Class: "Object", Method: "get_instance_id"}

func init() {
	// Object arguments of registered methods are checked against the class
	// of their parameter.
	gdnative.SetClassOf(func(value any) string {
		if c, ok := value.(Class); ok {
			return c.className()
		}
		return ""
	})
}

// objRef is the receiver of a typed call as the call helpers take it: the
// engine object's address and its instance ID. The C side of a helper asks
// the engine whether the object with that ID is still the one at that
// address before it calls, in the same trip into C; a refused call is
// counted (refusedCalls), and the Go side, seeing the count change, checks
// its own object again (another thread's call may have been the one
// refused) and panics. An id of 0 is not checked.
type objRef struct {
	p  unsafe.Pointer
	id int64
}

// refusedCalls is the count of typed calls refused so far.
func refusedCalls() uint64 {
	return atomic.LoadUint64((*uint64)(unsafe.Pointer(&C.quillon_refused_calls)))
}

// check panics when the engine object with r's instance ID is no longer the
// one at r's address: it has been freed.
func (r objRef) check() {
	if r.id != 0 && C.quillon_instance_from_id(C.int64_t(r.id)) != r.p {
		panic(fmt.Sprintf("godot: typed call on an object previously freed (instance ID %d)", r.id))
	}
}

// ptr returns the engine object o stands for as the receiver of a typed
// call. An o that stands for none panics (the binding's callbacks report
// it): the engine would call the method on a null object. One that stands
// for an object freed since panics in the call (see objRef).
func (o *Object) ptr() objRef {
	p := o.owner.Pointer()
	if p == nil {
		panic("godot: typed call on an Object that stands for no engine object")
	}
	return o.ref(p)
}

// ref is o's engine object, at p, for a typed call: unchecked while it is
// known to live (see Object), else with its ID, for the call to ask the
// engine.
func (o *Object) ref(p unsafe.Pointer) objRef {
	if o.cell != nil {
		if o.cell.Load() == o.id {
			return objRef{p: p}
		}
	} else if o.owner.HoldsReference() || o.own != nil && o.own.Load() {
		return objRef{p: p}
	}
	return objRef{p: p, id: o.id}
}

// checkLive panics when the engine object with o's instance ID is no
// longer the one at p.
func (o *Object) checkLive(p unsafe.Pointer) { o.ref(p).check() }

// ptrOf returns c's engine object as an object argument of a typed call
// takes it (see objRef): none for a nil c, also for a nil pointer of a
// class type. A c that stands for an object freed since panics in the call,
// as a receiver does.
func ptrOf(c Class) objRef {
	if c == nil {
		return objRef{}
	}
	if v := reflect.ValueOf(c); v.Kind() == reflect.Pointer && v.IsNil() {
		return objRef{}
	}
	o := c.object()
	return o.ref(o.owner.Pointer())
}

// variantOfObject makes a variant of c's engine object (nil for a nil c);
// an object freed since panics.
func variantOfObject(c Class) gdnative.Variant {
	ref := ptrOf(c)
	ref.check()
	return gdnative.NewVariantObject(gdnative.ObjectAt(ref.p))
}

// keepAlive keeps c's Go value reachable up to this point: a method calls
// it after the engine's call, so that no finalizer releases a reference
// (and so the object) while the engine is still using it.
func keepAlive(c Class) { runtime.KeepAlive(c) }

// wrapObject makes the Go value of class T for the engine object at p, or
// nil for a nil p. The engine object is not copied, and its lifetime is the
// engine's business.
func wrapObject[T any, PT interface {
	*T
	Class
}](p unsafe.Pointer) PT {
	if p == nil {
		return nil
	}
	o := PT(new(T))
	o.AttachObject(gdnative.ObjectAt(p))
	return o
}

// wrapReference makes the Go value of the reference-counted class T for
// the engine object at p, taking over one reference that the caller holds
// (the engine hands one with every reference it returns); the reference is
// given back when Go has dropped the value and every copy of its
// EngineObject (see gdnative.AdoptReference).
func wrapReference[T any, PT interface {
	*T
	Class
}](p unsafe.Pointer) PT {
	if p == nil {
		return nil
	}
	o := PT(new(T))
	o.AttachObject(gdnative.AdoptReference(p))
	return o
}

// newObject creates an engine object of T's class, named by the NUL-ended
// text class.
func newObject[T any, PT interface {
	*T
	Class
}](class string) PT {
	return wrapObject[T, PT](construct(class))
}

// newReference creates a reference-counted engine object of T's class;
// Go's value holds its first reference.
func newReference[T any, PT interface {
	*T
	Class
}](class string) PT {
	p := construct(class)
	ptrcallBool(&mbReferenceInitRef, objRef{p: p})
	return wrapReference[T, PT](p)
}

var packagePath = reflect.TypeOf(Object{}).PkgPath()

// ObjectAs returns o as the engine class type T (a pointer type of this
// package, such as *Sprite) when o's engine object is of that class or of a
// class derived from it. It reports false, with a nil T, for a nil o, for
// an object of another class, and for a T that is not a class type of this
// package. The result stands for the same engine object; for a
// reference-counted class it holds a reference of its own.
func ObjectAs[T Class](o Class) (T, bool) {
	var zero T
	ref := ptrOf(o)
	ref.check()
	p := ref.p
	if p == nil {
		return zero, false
	}
	t := reflect.TypeOf(zero)
	if t == nil || t.Kind() != reflect.Pointer || t.Elem().PkgPath() != packagePath {
		return zero, false
	}
	if !ptrcallBoolOfString(&mbObjectIsClass, objRef{p: p}, zero.className()) {
		return zero, false
	}
	c := reflect.New(t.Elem()).Interface().(T)
	if _, counted := any(c).(ReferenceClass); counted {
		c.AttachObject(gdnative.HoldObject(p))
	} else {
		c.AttachObject(gdnative.ObjectAt(p))
	}
	// o may hold the only other reference: it must not go before c has
	// taken its own.
	keepAlive(o)
	return c, true
}

// Free destroys the engine object o stands for, at once, as GDScript's
// free() does, through the engine's own free: an object that is locked
// (inside one of its own methods, called by the engine) is refused, with
// the engine's error "Object is locked and can't be freed." on its
// console, and stays. A reference-counted object (Reference and below) is
// freed when its last reference goes, never by Free: Free panics on one.
// On a node in the scene tree QueueFree is the safe way. Free on an o that
// stands for none does nothing; on an object freed before, it panics as a
// typed call does.
func (o *Object) Free() {
	p := o.owner.Pointer()
	if p == nil {
		return
	}
	o.checkLive(p)
	if ptrcallBoolOfString(&mbObjectIsClass, objRef{p: p}, "Reference") {
		panic("godot: Free of a reference-counted object: it is freed when its last reference goes (let go of the Go value)")
	}
	if _, err := o.owner.Call("free"); err != nil {
		return // refused: the engine said why on its console
	}
	o.owner, o.id, o.cell, o.own = gdnative.Object{}, 0, nil, nil
}
