package godot

import (
	"reflect"
	"runtime"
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
}

// ptr returns the address of the engine object o stands for, the receiver
// of a typed call. An o that stands for none panics (the binding's
// callbacks report it): the engine would call the method on a null object.
func (o *Object) ptr() unsafe.Pointer {
	p := o.EngineObject().Pointer()
	if p == nil {
		panic("godot: typed call on an Object that stands for no engine object")
	}
	return p
}

// ptrOf returns the address of c's engine object, or nil for a nil c,
// also for a nil pointer of a class type.
func ptrOf(c Class) unsafe.Pointer {
	if c == nil {
		return nil
	}
	if v := reflect.ValueOf(c); v.Kind() == reflect.Pointer && v.IsNil() {
		return nil
	}
	return c.EngineObject().Pointer()
}

// variantOfObject makes a variant of c's engine object (nil for a nil c).
func variantOfObject(c Class) gdnative.Variant {
	return gdnative.NewVariantObject(gdnative.ObjectAt(ptrOf(c)))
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
	ptrcallBool(&mbReferenceInitRef, p)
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
	p := ptrOf(o)
	if p == nil {
		return zero, false
	}
	t := reflect.TypeOf(zero)
	if t == nil || t.Kind() != reflect.Pointer || t.Elem().PkgPath() != packagePath {
		return zero, false
	}
	if !ptrcallBoolOfString(&mbObjectIsClass, p, zero.className()) {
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
// free() does. Only for objects that nothing else frees: not for a
// reference-counted one, and for a node in the scene tree QueueFree is the
// safe way.
func (o *Object) Free() {
	if p := o.EngineObject().Pointer(); p != nil {
		destroyObject(p)
		o.AttachObject(gdnative.Object{})
	}
}
