package godot

// #cgo pkg-config: quillon
// #include "calls.h"
import "C"

import (
	"fmt"
	"strings"
	"sync/atomic"
	"unsafe"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/internal/engine"
)

// methodBind is an engine method, found in the engine's method table on
// first use and kept. A method the engine does not have (an editor class
// in an export build, say) panics with its name on first use; the
// binding's callbacks report such a panic on the engine console.
type methodBind = engine.Bind

// bindC is the engine's bind of b as the call helpers hand it to C.
func bindC(b *methodBind) C.uintptr_t { return C.uintptr_t(uintptr(b.Get())) }

// chars is the address of a text's bytes for C, which reads them only
// during the call; nil for the empty text.
func chars(s string) *C.char {
	if len(s) == 0 {
		return nil
	}
	return (*C.char)(unsafe.Pointer(unsafe.StringData(s)))
}

// goString copies an engine string into Go and destroys it; a character
// that is no code point (a lone surrogate) becomes U+FFFD.
func goString(s C.godot_string) string {
	return engine.TakeString(*(*engine.String)(unsafe.Pointer(&s)))
}

// variantC is a variant's bytes as C takes them.
func variantC(v gdnative.Variant) C.godot_variant { return *(*C.godot_variant)(unsafe.Pointer(&v)) }

// fromVariant reads a variant that the caller owns with as, and destroys it.
func fromVariant[T any](r C.godot_variant, as func(*gdnative.Variant) T) T {
	v := *(*gdnative.Variant)(unsafe.Pointer(&r))
	t := as(&v)
	v.Destroy()
	return t
}

// callVarargs calls a method that takes any number of arguments through
// the engine's variant call: the fixed arguments, which it destroys, then
// rest, which stay the caller's. The result belongs to the caller. A call
// the engine refuses is reported on the engine console and gives nil.
func callVarargs(b *methodBind, self objRef, fixed, rest []gdnative.Variant) gdnative.Variant {
	args := append(fixed[:len(fixed):len(fixed)], rest...)
	defer func() {
		for i := range fixed {
			args[i].Destroy()
		}
	}()
	self.check()
	bind := b.Get()
	var first *engine.Variant
	if len(args) > 0 {
		first = (*engine.Variant)(unsafe.Pointer(&args[0]))
	}
	r, s := engine.Call(bind, self.p, first, len(args))
	if s.Error != 0 {
		gdnative.Error(&gdnative.CallError{Method: b.Class + "." + b.Method, Code: gdnative.CallErrorCode(s.Error),
			Argument: s.Argument, Expected: gdnative.VariantType(s.Expected)})
		return gdnative.Variant{}
	}
	return *(*gdnative.Variant)(unsafe.Pointer(&r))
}

// callVarargsVoid is callVarargs for a method without result.
func callVarargsVoid(b *methodBind, self objRef, fixed, rest []gdnative.Variant) {
	r := callVarargs(b, self, fixed, rest)
	r.Destroy()
}

// construct makes an engine object of the class named by the NUL-ended
// text class.
func construct(class string) unsafe.Pointer {
	if !engine.Ready() {
		panic(fmt.Sprintf("godot: a new %s made before the engine initialised the library", strings.TrimSuffix(class, "\x00")))
	}
	p := C.quillon_construct(chars(class))
	if p == nil {
		panic(fmt.Sprintf("godot: the engine cannot create a %s", strings.TrimSuffix(class, "\x00")))
	}
	return p
}

// singleton is an engine singleton, found on first use.
type singleton struct {
	name    string       // the engine's name
	wrapper atomic.Value // the Go value that stands for it
}

// singletonOf returns the Go value of the singleton s, the same every
// time.
func singletonOf[T any, PT interface {
	*T
	Class
}](s *singleton) PT {
	if w := s.wrapper.Load(); w != nil {
		return w.(PT)
	}
	if !engine.Ready() {
		panic(fmt.Sprintf("godot: the singleton %s asked for before the engine initialised the library", s.name))
	}
	p := engine.Singleton(s.name)
	if p == nil {
		panic(fmt.Sprintf("godot: the engine has no singleton %s", s.name))
	}
	w := PT(new(T))
	w.AttachObject(gdnative.ObjectAt(p))
	s.wrapper.Store(w)
	return w
}
