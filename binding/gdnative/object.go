package gdnative

// #include "cvalues.h"
import "C"

import (
	"fmt"
	"runtime"
	"sync"
	"unsafe"

	"quillon.local/binding/internal/engine"
)

// MethodBind is an engine method of an engine class, as the engine's
// method table knows it. Find one with GetMethodBind once and keep it: the
// engine's binds live as long as the engine.
type MethodBind struct {
	p    *C.godot_method_bind
	name string // "Class.method", for errors
}

var bindCache sync.Map // "Class.method" → MethodBind

// GetMethodBind finds the method of class (the engine's names, such as
// "Node", "get_node"); the result is not valid (IsValid) when the engine has
// no such method, or has not initialised the library yet. Binds found are kept, so later lookups of the same method
// are a map read.
func GetMethodBind(class, method string) MethodBind {
	key := class + "." + method
	if b, ok := bindCache.Load(key); ok {
		return b.(MethodBind)
	}
	b := MethodBind{p: (*C.godot_method_bind)(engine.Lookup(class, method)), name: key}
	if b.IsValid() {
		bindCache.Store(key, b)
	}
	return b
}

// IsValid tells whether the engine has the method.
func (m MethodBind) IsValid() bool { return m.p != nil }

// Call calls the method on o with args (borrowed: still the caller's
// afterwards) and returns the result, which the caller owns (Destroy it),
// or the engine's reason for refusing the call; a nil o is refused with
// code 5, as the engine has no check of its own.
func (m MethodBind) Call(o Object, args ...Variant) (Variant, error) {
	return call(unsafe.Pointer(m.p), o, m.methodName(), args)
}

// call calls the engine's method bind (nil: none) on o, as MethodBind.Call
// does; method names it in errors.
func call(bind unsafe.Pointer, o Object, method string, args []Variant) (Variant, error) {
	if bind == nil {
		return Variant{}, &CallError{Method: method, Code: CallInvalidMethod}
	}
	if o.ptr == nil {
		return Variant{}, &CallError{Method: method, Code: CallInstanceIsNull}
	}
	r, s := engine.Call(bind, o.ptr, (*engine.Variant)(sliceData(args)), len(args))
	runtime.KeepAlive(o)
	result := Variant{raw: r}
	if s.Error != 0 {
		result.Destroy()
		return Variant{}, &CallError{Method: method, Code: CallErrorCode(s.Error), Argument: s.Argument,
			Expected: VariantType(s.Expected)}
	}
	return result, nil
}

func (m MethodBind) methodName() string {
	if m.name == "" {
		return "<unknown method>"
	}
	return m.name
}

// PtrArgs holds the arguments of a PtrCall in the engine's own forms, one
// after the other. The zero value is empty; PtrArgsAdd and
// PtrArgsAddObject append one.
type PtrArgs struct {
	buf []uint64
	// offsets holds each argument's offset in buf; the complement of the
	// offset for an object, whose address the engine takes as the argument
	// itself.
	offsets []int32
	objects []Object // kept alive until the call returns
}

// PtrArgsAdd appends an argument: the bytes of *value as the engine's form
// of the parameter (godot_int is 64-bit in ptrcalls, reals are double,
// strings an engine string), to which the engine gets a pointer. T must
// hold no Go pointers. An object goes with PtrArgsAddObject.
func PtrArgsAdd[T any](a *PtrArgs, value T) {
	size := (int(unsafe.Sizeof(value)) + 7) / 8
	a.offsets = append(a.offsets, int32(len(a.buf)*8))
	start := len(a.buf)
	for i := 0; i < size; i++ {
		a.buf = append(a.buf, 0)
	}
	*(*T)(unsafe.Pointer(&a.buf[start])) = value
}

// PtrArgsAddObject appends an object argument (of an Object or Reference
// parameter): the engine takes the object's address itself, not a pointer
// to it. o stays alive until the call returns.
func PtrArgsAddObject(a *PtrArgs, o Object) {
	a.offsets = append(a.offsets, ^int32(len(a.buf)*8))
	a.buf = append(a.buf, uint64(uintptr(o.ptr)))
	a.objects = append(a.objects, o)
}

// PtrCall calls the method on o with args in the engine's own forms and
// leaves the result, in its engine form, at ret (nil for a method without
// result). The engine checks nothing: the argument and result forms must be
// the method's. A nil o panics (reported) instead of crashing the engine.
func (m MethodBind) PtrCall(o Object, args *PtrArgs, ret unsafe.Pointer) {
	if !m.IsValid() {
		panic("gdnative: PtrCall of " + m.methodName() + ", a method the engine did not give")
	}
	if o.ptr == nil {
		panic("gdnative: PtrCall of " + m.methodName() + " on a nil Object")
	}
	var data unsafe.Pointer
	var offsets *C.int32_t
	n := 0
	if args != nil && len(args.offsets) > 0 {
		data, offsets, n = sliceData(args.buf), (*C.int32_t)(sliceData(args.offsets)), len(args.offsets)
	}
	C.q_method_bind_ptrcall(m.p, o.ptr, data, offsets, C.int(n), ret)
	runtime.KeepAlive(o)
	runtime.KeepAlive(args)
}

// IsClass tells whether o is of the engine class named class, or of a
// class derived from it, as the engine's Object.is_class does; false for a
// nil o.
func (o Object) IsClass(class string) bool {
	b := cBind(&objectIsClass)
	if o.ptr == nil || b == nil {
		return false
	}
	is := C.q_is_class(b, o.ptr, stringData(class), C.godot_int(len(class)))
	runtime.KeepAlive(o)
	return bool(is)
}

// GetSingleton returns the engine's singleton object of that name (such as
// "Engine" or "OS"), or a nil Object (also before the engine has
// initialised the library).
func GetSingleton(name string) Object {
	return ObjectAt(engine.Singleton(name))
}

var (
	objectCall            = engine.Bind{Class: "Object", Method: "call"}
	objectGet             = engine.Bind{Class: "Object", Method: "get"}
	objectSet             = engine.Bind{Class: "Object", Method: "set"}
	objectEmitSignal      = engine.Bind{Class: "Object", Method: "emit_signal"}
	objectHasSignal       = engine.Bind{Class: "Object", Method: "has_signal"}
	objectGetPropertyList = engine.Bind{Class: "Object", Method: "get_property_list"}
	objectGetClass        = engine.Bind{Class: "Object", Method: "get_class"}
	nodeGetNode           = engine.Bind{Class: "Node", Method: "get_node"}
	nodeHasNode           = engine.Bind{Class: "Node", Method: "has_node"}
)

// cBind is a bind found on first use (see engine.Bind.Find) as C takes it:
// nil until the engine has initialised the library, and when it has no
// such method.
func cBind(b *engine.Bind) *C.godot_method_bind { return (*C.godot_method_bind)(b.Find()) }

// callWith calls bind on o with the first variants followed by the
// variants of args (see VariantOf), destroying every variant it made. An
// argument of no engine type refuses the call.
func callWith(bind *engine.Bind, o Object, name string, first []Variant, args []any) (Variant, error) {
	list := make([]Variant, 0, len(first)+len(args))
	list = append(list, first...)
	defer func() {
		for i := range list {
			list[i].Destroy()
		}
	}()
	for i, a := range args {
		v, err := NewVariantOf(a)
		if err != nil {
			return Variant{}, fmt.Errorf("call of %s: argument %d: %w", name, i+1, err)
		}
		list = append(list, v)
	}
	return call(bind.Find(), o, name, list)
}

// Call calls the engine method (or script method) named method on o, as
// GDScript's call() does, with args converted by VariantOf, and returns the
// result as Interface gives it.
func (o Object) Call(method string, args ...any) (any, error) {
	r, err := callWith(&objectCall, o, method, []Variant{NewVariantString(String(method))}, args)
	defer r.Destroy()
	return r.Interface(), err
}

// MissingError reports a dynamic call that names a member the object does
// not have: a signal, a property or a node.
type MissingError struct {
	Op    string // the engine's method: "emit_signal", "get", "set", "get_node"
	Class string // the object's engine class
	What  string // "signal", "property" or "node"
	Name  string // the name or path asked for
}

// Error reads "emit_signal: Node2D has no signal \"fierd\"".
func (e *MissingError) Error() string {
	return fmt.Sprintf("%s: %s has no %s %q", e.Op, e.Class, e.What, e.Name)
}

// missing makes the error of op for the member name that o lacks.
func (o Object) missing(op, what, name string) error {
	class := "<no object>"
	if r, err := callWith(&objectGetClass, o, "get_class", nil, nil); err == nil {
		class = string(r.AsString())
		r.Destroy()
	}
	return &MissingError{Op: op, Class: class, What: what, Name: name}
}

// asks calls the query bind on o with name and reads its bool result; a
// refused call is false.
func (o Object) asks(bind *engine.Bind, op string, name Variant) bool {
	r, err := callWith(bind, o, op, []Variant{name.Copy()}, nil)
	defer r.Destroy()
	return err == nil && bool(r.AsBool())
}

// hasProperty tells whether o lists a property named property (the
// engine's, its script's and those its _get_property_list adds). The
// list's group and category headings ("Node", "Pause") hold no value and
// are no properties.
func (o Object) hasProperty(property string) bool {
	r, err := callWith(&objectGetPropertyList, o, "get_property_list", nil, nil)
	defer r.Destroy()
	if err != nil {
		return false
	}
	for _, p := range r.AsArray() {
		d, _ := p.(Dictionary)
		name, _ := d.Get("name")
		usage, _ := d.Get("usage")
		flags, _ := usage.(int64)
		if name == property && PropertyUsageFlags(flags)&(PropertyUsageGroup|PropertyUsageCategory) == 0 {
			return true
		}
	}
	return false
}

// Get reads the property of o named property, as GDScript's get() does. A
// property o does not have is a *MissingError, where GDScript reads null.
func (o Object) Get(property string) (any, error) {
	r, err := callWith(&objectGet, o, "get", []Variant{NewVariantString(String(property))}, nil)
	defer r.Destroy()
	if err != nil {
		return nil, err
	}
	// A property that holds null and no property read alike: only then is
	// the list asked.
	if r.IsNil() && !o.hasProperty(property) {
		return nil, o.missing("get", "property", property)
	}
	return r.Interface(), nil
}

// Set writes the property of o named property, as GDScript's set() does.
// A property o does not have is a *MissingError, where GDScript does
// nothing.
func (o Object) Set(property string, value any) error {
	if o.ptr != nil {
		// A property that reads as something exists; only null asks for
		// the list.
		r, err := callWith(&objectGet, o, "get", []Variant{NewVariantString(String(property))}, nil)
		missing := err == nil && r.IsNil() && !o.hasProperty(property)
		r.Destroy()
		if missing {
			return o.missing("set", "property", property)
		}
	}
	r, err := callWith(&objectSet, o, "set", []Variant{NewVariantString(String(property))}, []any{value})
	r.Destroy()
	return err
}

// EmitSignal emits o's signal name with args, as GDScript's emit_signal()
// does; the engine calls the connected handlers before it returns. A
// signal o does not have (of its class, its script or added with
// add_user_signal) is a *MissingError, and nothing is emitted.
func (o Object) EmitSignal(name string, args ...any) error {
	signal := NewVariantString(String(name))
	defer signal.Destroy()
	if o.ptr != nil && !o.asks(&objectHasSignal, "has_signal", signal) {
		return o.missing("emit_signal", "signal", name)
	}
	r, err := callWith(&objectEmitSignal, o, "emit_signal", []Variant{signal.Copy()}, args)
	r.Destroy()
	return err
}

// GetNode returns the node at path relative to o. A path that leads to no
// node is a *MissingError (and a nil Object), which the engine does not
// log; an o that is not a node has no such method (a *CallError).
func (o Object) GetNode(path string) (Object, error) {
	p := NewVariantNodePath(NodePath(path))
	defer p.Destroy()
	if o.ptr != nil {
		// Node's binds take the object for a node without asking.
		node := NewVariantString("Node")
		isNode := o.asks(&objectIsClass, "is_class", node)
		node.Destroy()
		if !isNode {
			return Object{}, &CallError{Method: "get_node", Code: CallInvalidMethod}
		}
	}
	if o.ptr != nil && !o.asks(&nodeHasNode, "has_node", p) {
		return Object{}, o.missing("get_node", "node", path)
	}
	r, err := callWith(&nodeGetNode, o, "get_node", []Variant{p.Copy()}, nil)
	defer r.Destroy()
	return r.AsObject(), err
}
