package godot

import "quillon.local/binding/gdnative"

// The dynamic calls below keep o reachable until the engine's call returns
// (keepAlive): a reference-counted class's value holds the object's
// reference, which its finalizer would otherwise drop mid-call.

// Object is the root of the engine's classes: the engine object a Go value
// stands for. The zero Object stands for none; AttachObject sets it.
type Object struct{ owner gdnative.Object }

// AttachObject makes o stand for the engine object owner. The create
// wrapper of generated code calls it on a registered struct that embeds an
// engine class, so that the struct's methods reach their own engine object.
func (o *Object) AttachObject(owner gdnative.Object) { o.owner = owner }

// EngineObject returns the engine object o stands for (a nil Object before
// AttachObject).
func (o *Object) EngineObject() gdnative.Object { return o.owner }

// Call calls the engine's or the object's script method named method with
// args (converted as gdnative.VariantOf converts them) and returns its
// result as a Go value (see gdnative.Variant.Interface), or why the engine
// refused the call.
func (o *Object) Call(method string, args ...any) (any, error) {
	r, err := o.owner.Call(method, args...)
	keepAlive(o)
	return r, err
}

// Get reads the property named property, as GDScript's get() does.
func (o *Object) Get(property string) any {
	r := o.owner.Get(property)
	keepAlive(o)
	return r
}

// Set writes the property named property, as GDScript's set() does.
func (o *Object) Set(property string, value any) {
	o.owner.Set(property, value)
	keepAlive(o)
}

// EmitSignal emits the object's signal name with args; the engine runs the
// connected handlers before EmitSignal returns.
func (o *Object) EmitSignal(name string, args ...any) error {
	err := o.owner.EmitSignal(name, args...)
	keepAlive(o)
	return err
}

// GetNode returns the node at path (relative to o, which must be a node),
// or an Object that stands for none.
func (o *Object) GetNode(path string) Object {
	n := Object{owner: o.owner.GetNode(path)}
	keepAlive(o)
	return n
}

// IsNil tells whether o stands for no engine object.
func (o *Object) IsNil() bool { return o.owner.IsNil() }
