package gdnative

import (
	"fmt"
	"sync"
	"unsafe"

	"quillon.local/binding/internal/engine"
)

// The Go side of the instance callbacks. Each finds its registered Go
// function by the index that registration handed to C, and its instance by
// the instance text; neither lookup takes a lock or allocates. A panic never
// crosses into C: it is reported on the engine console, naming the class and
// the member, and the engine gets nil.

// createInstance makes an instance of the class at index for the engine
// object and writes its instance text into text (empty when it failed).
func createInstance(index uintptr, object Object, text *[instanceTextSize + 1]byte) {
	text[0] = 0
	c := registry.class(index)
	if c == nil {
		return
	}
	defer recoverInto(c.name, "constructor", c.site, nil)
	defer creations.end(object.ptr) // after a panic in create
	creations.begin(object.ptr)
	value := c.create(object)
	class := creations.end(object.ptr)
	id := instances.add(value, class, object)
	if id == 0 {
		report(c.site, "%s: too many live instances", c.name)
		return
	}
	formatInstanceText((*[instanceTextSize]byte)(unsafe.Pointer(text)), id)
	text[instanceTextSize] = 0
	if class != nil {
		engine.InstanceAttached(class)
	}
}

// destroyInstance forgets the instance of text and runs its class's
// destructor.
func destroyInstance(index uintptr, text unsafe.Pointer) {
	c := registry.class(index)
	if c == nil {
		return
	}
	// Forgotten before the destructor runs: whatever the engine calls on the
	// instance from now on finds no instance.
	r := instances.remove(parseInstanceText(text))
	if r == nil {
		report(c.site, "%s: destroy of an unknown or already freed instance", c.name)
		return
	}
	if r.class != nil {
		engine.InstanceDestroyed(r.class)
	}
	defer recoverInto(c.name, "destructor", c.site, nil)
	c.destroy(r.value)
}

// callMethod runs the method at index on the instance of text with the
// engine's count arguments (an array of variant pointers) and leaves its
// result in out, nil on any failure.
func callMethod(index uintptr, text unsafe.Pointer, count int64, args unsafe.Pointer, out *Variant) {
	*out = Variant{}
	m := registry.method(index)
	if m == nil {
		return
	}
	if count != int64(m.argCount) && !m.varargs {
		m.reportCount(count)
		return
	}
	list := unsafe.Slice((**Variant)(args), int(count))
	defer recoverInto(m.class, m.name, m.site, out, list...)
	if !m.call(parseInstanceText(text), list, out) {
		m.reportUnknown()
	}
}

// setProperty stores value (borrowed) into the property at index of the
// instance of text.
func setProperty(index uintptr, text unsafe.Pointer, value *Variant) {
	p := registry.property(index)
	if p == nil {
		return
	}
	defer recoverInto(p.class, p.name+" setter", p.site, nil)
	if !p.set(parseInstanceText(text), value) {
		report(p.site, "%s.%s: set on an unknown or freed instance", p.class, p.name)
	}
}

// getProperty leaves the value of the property at index of the instance of
// text in out, nil on any failure.
func getProperty(index uintptr, text unsafe.Pointer, out *Variant) {
	*out = Variant{}
	p := registry.property(index)
	if p == nil {
		return
	}
	defer recoverInto(p.class, p.name+" getter", p.site, out)
	if !p.get(parseInstanceText(text), out) {
		report(p.site, "%s.%s: get on an unknown or freed instance", p.class, p.name)
	}
}

// recoverInto ends a callback that panicked: it reports the panic as an
// error naming the class and the member, at the place in the user's code
// that panicked (fallback when there is none), with the panic's stack
// trimmed to the user's frames, and leaves nil in out (when there is a
// result). Deferred by every callback. A refused object argument is
// reported without a stack: it is the caller's fault, at the user's method.
func recoverInto(class, member string, fallback site, out *Variant, args ...*Variant) {
	r := recover()
	if r == nil {
		return
	}
	if out != nil {
		*out = Variant{}
	}
	if a, ok := r.(*argumentError); ok {
		report(fallback, "%s.%s: argument %d is %s, expected %s: not called", class, member, a.position(args), a.got, a.want)
		return
	}
	frames := panicFrames()
	at := panicSite(frames)
	if at.function == "" {
		at = fallback
	}
	text := fmt.Sprintf("%s.%s: panic: %s", class, member, fmt.Sprint(r))
	if len(frames) > 0 {
		text += stackText(frames)
	}
	report(at, "%s", text)
}

// creationTable holds, while a class's create wrapper runs, the Go value
// that the wrapper attached to the new instance's engine object
// (AttachObject): the class value, which the wrapper holds.
type creationTable struct {
	mu     sync.Mutex
	values map[unsafe.Pointer]any // engine object → attached value (nil: none yet)
}

var creations creationTable

func (t *creationTable) begin(object unsafe.Pointer) {
	t.mu.Lock()
	defer t.mu.Unlock()
	if t.values == nil {
		t.values = make(map[unsafe.Pointer]any)
	}
	t.values[object] = nil
}

// attached notes value for object when an instance is being made for it.
func (t *creationTable) attached(object unsafe.Pointer, value any) {
	t.mu.Lock()
	defer t.mu.Unlock()
	if _, ok := t.values[object]; ok {
		t.values[object] = value
	}
}

// end forgets object and returns the value attached to it.
func (t *creationTable) end(object unsafe.Pointer) any {
	t.mu.Lock()
	defer t.mu.Unlock()
	v := t.values[object]
	delete(t.values, object)
	return v
}
