package gdnative

// libquillon is found through pkg-config, for the whole package: its
// headers are included as "runtime/...", and its archive is linked whole.

/*
#cgo pkg-config: quillon
#include <stdlib.h>
#include "trampolines.h"
*/
import "C"

import (
	"unsafe"
)

// CreateFunc makes the Go value of a new instance of a class, for its engine
// object.
type CreateFunc[T any] func(object Object) *T

// DestroyFunc ends the Go value of an instance that the engine frees.
type DestroyFunc[T any] func(value *T)

// MethodFunc runs a method on an instance's Go value with the engine's
// arguments (borrowed for the call) and returns the result, which the
// engine takes over.
type MethodFunc[T any] func(value *T, args []*Variant) Variant

// cText is a C copy of s, to be released with C.free.
func cText(s string) *C.char { return C.CString(s) }

func registerClass[T any](in *Instances[T], name, base string, create CreateFunc[T], destroy DestroyFunc[T], tool bool) bool {
	in.class = name
	entry := &classEntry{
		name: name,
		site: siteOf(name, create),
		create: func(o Object) any {
			if create == nil {
				return new(T)
			}
			v := create(o)
			if v == nil {
				v = new(T)
			}
			return v
		},
		destroy: func(v any) {
			if destroy != nil {
				destroy(v.(*T))
			}
		},
	}
	index := registry.classes.add(entry)
	n, b := cText(name), cText(base)
	defer C.free(unsafe.Pointer(n))
	defer C.free(unsafe.Pointer(b))
	return bool(C.quillon_go_register_class(n, b, C.uintptr_t(index), C.bool(tool)))
}

// RegisterClass registers the class name, derived from the engine class
// base, whose instances' Go values are made by create (a zero T when create
// is nil or returns nil) and ended by destroy (may be nil). It returns
// whether the engine got the registration; a refusal is reported on the
// engine console.
func RegisterClass[T any](in *Instances[T], name, base string, create CreateFunc[T], destroy DestroyFunc[T]) bool {
	return registerClass(in, name, base, create, destroy, false)
}

// RegisterToolClass registers a class as RegisterClass does, for a class that
// runs in the editor too.
func RegisterToolClass[T any](in *Instances[T], name, base string, create CreateFunc[T], destroy DestroyFunc[T]) bool {
	return registerClass(in, name, base, create, destroy, true)
}

// RegisterMethod registers the method name of the class of in, which takes
// argCount arguments; a call with another count is refused and reported
// with both counts. Register the class first.
func RegisterMethod[T any](in *Instances[T], name string, argCount int, method MethodFunc[T]) bool {
	return RegisterMethodRPC(in, name, argCount, MethodRpcModeDisabled, method)
}

// RegisterMethodRPC registers a method as RegisterMethod does, reachable
// over the network as rpc says.
func RegisterMethodRPC[T any](in *Instances[T], name string, argCount int, rpc MethodRpcMode, method MethodFunc[T]) bool {
	index := registry.methods.add(newMethodEntry(in, name, argCount, method))
	c, m := cText(in.class), cText(name)
	defer C.free(unsafe.Pointer(c))
	defer C.free(unsafe.Pointer(m))
	return bool(C.quillon_go_register_method(c, m, C.godot_method_rpc_mode(rpc), C.uintptr_t(index)))
}

// registerVarargsMethod registers a method of the class of in that takes
// any number of arguments.
func registerVarargsMethod[T any](in *Instances[T], name string, method MethodFunc[T]) bool {
	e := newMethodEntry(in, name, 0, method)
	e.varargs = true
	index := registry.methods.add(e)
	c, m := cText(in.class), cText(name)
	defer C.free(unsafe.Pointer(c))
	defer C.free(unsafe.Pointer(m))
	return bool(C.quillon_go_register_method(c, m, C.godot_method_rpc_mode(MethodRpcModeDisabled), C.uintptr_t(index)))
}

func newMethodEntry[T any](in *Instances[T], name string, argCount int, method MethodFunc[T]) *methodEntry {
	wrapper := siteOf(in.class+"."+name, method)
	return &methodEntry{
		class:    in.class,
		name:     name,
		argCount: argCount,
		wrapper:  wrapper.function,
		site:     userMethodSite[T](wrapper),
		call: func(id uint64, args []*Variant, out *Variant) bool {
			value, ok := in.lookup(id)
			if !ok {
				return false
			}
			*out = method(value, args)
			return true
		},
	}
}

// PropertySetter writes one property of a class's instances.
type PropertySetter[T any] struct {
	class     string
	kind      VariantType
	instances *Instances[T]
	set       func(*T, Variant)
}

// NewGodotPropertySetter makes the setter of a property of class whose
// values are of the engine type kind.
func NewGodotPropertySetter[T any](class string, kind VariantType, instances *Instances[T]) *PropertySetter[T] {
	return &PropertySetter[T]{class: class, kind: kind, instances: instances}
}

// With sets the function that stores a new value (borrowed for the call)
// into an instance.
func (s *PropertySetter[T]) With(set func(*T, Variant)) *PropertySetter[T] {
	s.set = set
	return s
}

// PropertyGetter reads one property of a class's instances.
type PropertyGetter[T any] struct {
	class     string
	kind      VariantType
	instances *Instances[T]
	get       func(*T) Variant
}

// NewGodotPropertyGetter makes the getter of a property of class whose
// values are of the engine type kind.
func NewGodotPropertyGetter[T any](class string, kind VariantType, instances *Instances[T]) *PropertyGetter[T] {
	return &PropertyGetter[T]{class: class, kind: kind, instances: instances}
}

// With sets the function that reads an instance's value; the engine takes
// the variant over.
func (g *PropertyGetter[T]) With(get func(*T) Variant) *PropertyGetter[T] {
	g.get = get
	return g
}

// RegisterProperty registers the property name of setter's class, of
// setter's type, with its editor hint and hint text, its usage flags and its
// network mode, set and read by setter and getter.
func RegisterProperty[T any](class, name string, hint PropertyHint, hintString string, usage PropertyUsageFlags,
	rset MethodRpcMode, setter *PropertySetter[T], getter *PropertyGetter[T]) bool {
	in := setter.instances
	entry := &propertyEntry{
		class: class,
		name:  name,
		site:  siteOf(class+"."+name, setter.set),
		set: func(id uint64, value *Variant) bool {
			v, ok := in.lookup(id)
			if ok && setter.set != nil {
				setter.set(v, *value)
			}
			return ok
		},
		get: func(id uint64, out *Variant) bool {
			v, ok := getter.instances.lookup(id)
			if ok && getter.get != nil {
				*out = getter.get(v)
			}
			return ok
		},
	}
	index := registry.properties.add(entry)
	c, p, h := cText(class), cText(name), cText(hintString)
	defer C.free(unsafe.Pointer(c))
	defer C.free(unsafe.Pointer(p))
	defer C.free(unsafe.Pointer(h))
	attributes := C.quillon_property_attributes{
		rset_type:   C.godot_method_rpc_mode(rset),
		_type:       C.godot_int(setter.kind),
		hint:        C.godot_property_hint(hint),
		hint_string: h,
		usage:       C.godot_property_usage_flags(usage),
	}
	return bool(C.quillon_go_register_property(c, p, &attributes, C.uintptr_t(index)))
}
