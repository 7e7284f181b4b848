package gdnative

/*
#include <stdlib.h>
#include <quillon/nativescript/registration_api.h>
*/
import "C"

import "unsafe"

// Signal describes a signal that a class can emit.
type Signal struct {
	Name string
	Args []*SignalArgument
	// DefaultArgs are the default values of the last len(DefaultArgs)
	// arguments.
	DefaultArgs []*Variant
}

// SignalArgument names and types one argument of a signal.
type SignalArgument struct {
	Name string
	Type VariantType
}

// NewSignalArgument describes one signal argument.
func NewSignalArgument(name string, kind VariantType) *SignalArgument {
	return &SignalArgument{Name: name, Type: kind}
}

// RegisterSignal registers a signal of class, which the engine then lists
// in get_signal_list() and lets scripts connect to. It returns whether the
// engine got the registration.
func RegisterSignal(class string, signal Signal) bool {
	c, n := cText(class), cText(signal.Name)
	defer C.free(unsafe.Pointer(c))
	defer C.free(unsafe.Pointer(n))
	count := len(signal.Args)
	var args *C.quillon_signal_argument
	if count > 0 {
		args = (*C.quillon_signal_argument)(C.calloc(C.size_t(count), C.size_t(unsafe.Sizeof(C.quillon_signal_argument{}))))
		defer C.free(unsafe.Pointer(args))
		list := unsafe.Slice(args, count)
		for i, a := range signal.Args {
			if a == nil {
				a = &SignalArgument{}
			}
			list[i].name = cText(a.Name)
			defer C.free(unsafe.Pointer(list[i].name))
			list[i]._type = C.godot_int(a.Type)
			list[i].usage = C.godot_property_usage_flags(PropertyUsageDefault)
		}
	}
	// Defaults are copied into C memory: the engine reads them during the call.
	var defaults *C.godot_variant
	if d := len(signal.DefaultArgs); d > 0 {
		defaults = (*C.godot_variant)(C.calloc(C.size_t(d), C.size_t(unsafe.Sizeof(Variant{}))))
		defer C.free(unsafe.Pointer(defaults))
		list := unsafe.Slice((*Variant)(unsafe.Pointer(defaults)), d)
		for i, v := range signal.DefaultArgs {
			if v != nil {
				list[i] = *v
			}
		}
	}
	return bool(C.quillon_register_signal(c, n, args, C.int32_t(count), defaults, C.int32_t(len(signal.DefaultArgs))))
}
