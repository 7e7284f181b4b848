package gdnative

// The instance callbacks: what the trampolines of trampolines.c call when
// the engine creates, calls, sets, gets and destroys an instance. Each finds
// its registered Go function by the index that registration handed to C,
// and its instance by the instance text; neither lookup takes a lock or
// allocates. A panic never crosses into C: it is reported on the engine
// console, naming the class and the method, and the engine gets nil.

/*
#include <stdint.h>
#include "runtime/engine/godot_types.h"
*/
import "C"

import (
	"fmt"
	"unsafe"
)

//export quillonGoCreate
func quillonGoCreate(index C.uintptr_t, object unsafe.Pointer, text *C.char) {
	buf := (*[instanceTextSize + 1]byte)(unsafe.Pointer(text))
	buf[0] = 0
	c := registry.class(uintptr(index))
	if c == nil {
		return
	}
	defer recoverInto(c.name, "constructor", c.site, nil)
	value := c.create(Object{object})
	id := instances.add(value, Object{object})
	if id == 0 {
		report(site{function: c.name}, "%s: too many live instances", c.name)
		return
	}
	formatInstanceText((*[instanceTextSize]byte)(unsafe.Pointer(buf)), id)
	buf[instanceTextSize] = 0
}

//export quillonGoDestroy
func quillonGoDestroy(index C.uintptr_t, object unsafe.Pointer, text *C.char) {
	c := registry.class(uintptr(index))
	if c == nil {
		return
	}
	// Forgotten before the destructor runs: whatever the engine calls on the
	// instance from now on finds no instance.
	r := instances.remove(parseInstanceText(unsafe.Pointer(text)))
	if r == nil {
		report(c.site, "%s: destroy of an unknown or already freed instance", c.name)
		return
	}
	defer recoverInto(c.name, "destructor", c.site, nil)
	c.destroy(r.value)
}

//export quillonGoMethod
func quillonGoMethod(index C.uintptr_t, text *C.char, count C.int64_t, args **C.godot_variant, result *C.godot_variant) {
	out := (*Variant)(unsafe.Pointer(result))
	*out = Variant{}
	m := registry.method(uintptr(index))
	if m == nil {
		return
	}
	if int64(count) != int64(m.argCount) {
		m.reportCount(int64(count))
		return
	}
	defer recoverInto(m.class, m.name, m.site, out)
	list := unsafe.Slice((**Variant)(unsafe.Pointer(args)), int(count))
	if !m.call(parseInstanceText(unsafe.Pointer(text)), list, out) {
		m.reportUnknown()
	}
}

//export quillonGoSetProperty
func quillonGoSetProperty(index C.uintptr_t, text *C.char, value *C.godot_variant) {
	p := registry.property(uintptr(index))
	if p == nil {
		return
	}
	defer recoverInto(p.class, p.name+" setter", p.site, nil)
	if !p.set(parseInstanceText(unsafe.Pointer(text)), (*Variant)(unsafe.Pointer(value))) {
		report(p.site, "%s.%s: set on an unknown or freed instance", p.class, p.name)
	}
}

//export quillonGoGetProperty
func quillonGoGetProperty(index C.uintptr_t, text *C.char, result *C.godot_variant) {
	out := (*Variant)(unsafe.Pointer(result))
	*out = Variant{}
	p := registry.property(uintptr(index))
	if p == nil {
		return
	}
	defer recoverInto(p.class, p.name+" getter", p.site, out)
	if !p.get(parseInstanceText(unsafe.Pointer(text)), out) {
		report(p.site, "%s.%s: get on an unknown or freed instance", p.class, p.name)
	}
}

//export quillonGoNativeScriptInit
func quillonGoNativeScriptInit() {
	runNativeScriptInit()
}

// recoverInto ends a callback that panicked: it reports the panic as an
// error naming the class and the member, at the place that panicked, and
// leaves nil in out (when there is a result). Deferred by every callback.
func recoverInto(class, member string, fallback site, out *Variant) {
	r := recover()
	if r == nil {
		return
	}
	if out != nil {
		*out = Variant{}
	}
	at := panicSite()
	if at.function == "" {
		at = fallback
	}
	report(at, "%s.%s: panic: %s", class, member, fmt.Sprint(r))
}
