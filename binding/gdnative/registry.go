package gdnative

import (
	"reflect"
	"runtime"
	"strings"
	"sync"
	"sync/atomic"
)

// The registered Go functions, by the index that their C registration
// carries as its user pointer. The tables only grow, and registration
// happens inside godot_nativescript_init, before the engine calls any of
// them; a callback's lookup is an atomic load and an index.

type classEntry struct {
	name    string
	site    site
	create  func(Object) any
	destroy func(any)
}

type methodEntry struct {
	class, name string
	argCount    int
	varargs     bool   // any count: argCount is not checked
	wrapper     string // the Go function registered, as runtime names it
	site        site
	// call runs the method on the instance with id and leaves its result in
	// out; false when there is no such instance of the class.
	call func(id uint64, args []*Variant, out *Variant) bool
}

type propertyEntry struct {
	class, name string
	site        site
	set         func(id uint64, value *Variant) bool
	get         func(id uint64, out *Variant) bool
}

type table[T any] struct{ entries atomic.Pointer[[]*T] }

func (t *table[T]) at(index uintptr) *T {
	p := t.entries.Load()
	if p == nil || index >= uintptr(len(*p)) {
		return nil
	}
	return (*p)[index]
}

var registryMu sync.Mutex

// add appends e and returns its index. The slice is copied, so that a
// reader's snapshot never changes under it.
func (t *table[T]) add(e *T) uintptr {
	registryMu.Lock()
	defer registryMu.Unlock()
	var old []*T
	if p := t.entries.Load(); p != nil {
		old = *p
	}
	list := make([]*T, len(old), len(old)+1)
	copy(list, old)
	list = append(list, e)
	t.entries.Store(&list)
	return uintptr(len(list) - 1)
}

type registryTables struct {
	classes    table[classEntry]
	methods    table[methodEntry]
	properties table[propertyEntry]
}

var registry registryTables

func (r *registryTables) class(index uintptr) *classEntry       { return r.classes.at(index) }
func (r *registryTables) method(index uintptr) *methodEntry     { return r.methods.at(index) }
func (r *registryTables) property(index uintptr) *propertyEntry { return r.properties.at(index) }

// methodWrappedBy is the registered method whose Go function is the
// function named wrapper, or nil.
func (r *registryTables) methodWrappedBy(wrapper string) *methodEntry {
	p := r.methods.entries.Load()
	if p == nil {
		return nil
	}
	for _, m := range *p {
		if m.wrapper == wrapper {
			return m
		}
	}
	return nil
}

// siteOf is where a registered Go function is declared, for reports about
// it; name stands for the function when Go knows none.
func siteOf(name string, f any) site {
	s := site{function: name}
	if fn := runtime.FuncForPC(reflect.ValueOf(f).Pointer()); fn != nil {
		s.function = fn.Name()
		s.file, s.line = fn.FileLine(fn.Entry())
	}
	return s
}

// userMethodSite is where the user's method that a generated wrapper calls
// is declared, for reports about calls of it: generated code names the
// wrapper of method M of the struct that T's first field points to
// quillon<Class>MethodM. Any other function keeps its own site.
func userMethodSite[T any](wrapper site) site {
	_, after, found := strings.Cut(wrapper.function, ".quillon")
	if !found {
		return wrapper
	}
	t := reflect.TypeOf((*T)(nil)).Elem()
	if t.Kind() != reflect.Struct || t.NumField() == 0 {
		return wrapper
	}
	class := t.Field(0).Type
	if class.Kind() != reflect.Pointer {
		return wrapper
	}
	goName, found := strings.CutPrefix(after, class.Elem().Name()+"Method")
	m, ok := class.MethodByName(goName)
	if !found || !ok {
		return wrapper
	}
	return siteOf(wrapper.function, m.Func.Interface())
}

func (m *methodEntry) reportCount(given int64) {
	report(m.site, "%s.%s: wrong argument count: expects %d, given %d", m.class, m.name, m.argCount, given)
}

func (m *methodEntry) reportUnknown() {
	report(m.site, "%s.%s: called on an unknown or freed instance", m.class, m.name)
}
