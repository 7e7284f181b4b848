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
)

// methodBind is an engine method, found in the engine's method table on
// first use and kept: the engine's binds live as long as the engine. The
// names end in a NUL byte, so that C reads them in place.
type methodBind struct {
	class, method string
	p             unsafe.Pointer // *godot_method_bind, set once
}

// get returns the engine's bind. A method the engine does not have (an
// editor class in an export build, say) panics with its name; the
// binding's callbacks report such a panic on the engine console.
func (b *methodBind) get() unsafe.Pointer {
	if p := atomic.LoadPointer(&b.p); p != nil {
		return p
	}
	return b.lookup()
}

// c returns the engine's bind as the call helpers hand it to C.
func (b *methodBind) c() C.uintptr_t { return C.uintptr_t(uintptr(b.get())) }

func (b *methodBind) lookup() unsafe.Pointer {
	if !bool(C.quillon_engine_ready()) {
		panic(fmt.Sprintf("godot: %s.%s called before the engine initialised the library", b.className(), b.methodName()))
	}
	p := C.quillon_method_bind(chars(b.class), chars(b.method))
	if p == nil {
		panic(fmt.Sprintf("godot: the engine has no method %s.%s", b.className(), b.methodName()))
	}
	atomic.StorePointer(&b.p, p)
	return p
}

func (b *methodBind) className() string  { return strings.TrimSuffix(b.class, "\x00") }
func (b *methodBind) methodName() string { return strings.TrimSuffix(b.method, "\x00") }

// chars is the address of a text's bytes for C, which reads them only
// during the call; nil for the empty text.
func chars(s string) *C.char {
	if len(s) == 0 {
		return nil
	}
	return (*C.char)(*(*unsafe.Pointer)(unsafe.Pointer(&s)))
}

// goString copies an engine string into Go and destroys it; a character
// that is no code point becomes U+FFFD (validText).
func goString(s C.godot_string) string {
	t := C.quillon_utf8_of(s)
	text := C.GoStringN(t.data, C.int(t.size))
	C.quillon_utf8_release(t.chars)
	return validText(text)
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
	r, err := gdnative.GetMethodBind(b.className(), b.methodName()).Call(gdnative.ObjectAt(self.p), args...)
	if err != nil {
		gdnative.Error(err)
		return gdnative.Variant{}
	}
	return r
}

// callVarargsVoid is callVarargs for a method without result.
func callVarargsVoid(b *methodBind, self objRef, fixed, rest []gdnative.Variant) {
	r := callVarargs(b, self, fixed, rest)
	r.Destroy()
}

// construct makes an engine object of the class named by the NUL-ended
// text class.
func construct(class string) unsafe.Pointer {
	if !engineReady() {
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
	name    string       // NUL-ended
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
	if !engineReady() {
		panic(fmt.Sprintf("godot: the singleton %s asked for before the engine initialised the library",
			strings.TrimSuffix(s.name, "\x00")))
	}
	p := C.quillon_singleton(chars(s.name))
	if p == nil {
		panic(fmt.Sprintf("godot: the engine has no singleton %s", strings.TrimSuffix(s.name, "\x00")))
	}
	w := PT(new(T))
	w.AttachObject(gdnative.ObjectAt(p))
	s.wrapper.Store(w)
	return w
}

// engineReady tells whether the engine's tables are there to be called.
func engineReady() bool { return bool(C.quillon_engine_ready()) }
