package godot

// #include "calls.h"
import "C"

import (
	"sync/atomic"
	"unsafe"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/internal/engine"
)

// Object is the root of the engine's classes: the engine object a Go value
// stands for. The zero Object stands for none; AttachObject sets it.
//
// An Object keeps its engine object's instance ID besides its address, and
// the cell in which the runtime keeps that ID while the object lives: a
// typed call on an object freed since (a node kept in a Go field after its
// parent freed it, say) sees the cell changed, asks the engine, and panics
// with "previously freed" instead of reaching freed memory. An object
// without a cell needs no question either while Go holds one of its
// references, or while it is the object of a live instance whose Go value
// this is; otherwise every call asks the engine.
type Object struct {
	owner gdnative.Object
	id    int64 // the engine's instance ID of owner; 0 for none
	// cell is the runtime's cell of owner (quillon_watch_object): it holds
	// id while owner lives, and something else from the moment the engine
	// frees it. Nil when the runtime keeps no cell (for a reference-counted
	// object, or one first seen off the main thread). Shared by copies of o.
	cell *atomic.Int64
	// own is set, for an owner without a cell, while owner is the engine
	// object of a live instance of a registered class whose Go value embeds
	// o: the binding destroys the instance before the engine frees its
	// object. Shared by copies of o.
	own *atomic.Bool
}

// AttachObject makes o stand for the engine object owner. The create
// wrapper of generated code calls it on a registered struct that embeds an
// engine class, so that the struct's methods reach their own engine object.
func (o *Object) AttachObject(owner gdnative.Object) {
	o.owner, o.id, o.cell, o.own = owner, 0, nil, nil
	p := owner.Pointer()
	if p == nil {
		return
	}
	if w := C.quillon_watch_object(p); w.live_id != nil {
		o.id, o.cell = int64(w.id), (*atomic.Int64)(unsafe.Pointer(w.live_id))
		return
	}
	o.id = ptrcallInt(&mbInstanceID, objRef{p: p})
}

// live is o's engine object for a dynamic call; an object freed since
// panics, as a typed call on it does.
func (o *Object) live() gdnative.Object {
	if p := o.owner.Pointer(); p != nil {
		o.checkLive(p)
	}
	return o.owner
}

// object is the Object at the root of a class value.
func (o *Object) object() *Object { return o }

// EngineObject returns the engine object o stands for (a nil Object before
// AttachObject).
func (o *Object) EngineObject() gdnative.Object { return o.owner }

// Call calls the engine's or the object's script method named method with
// args (converted as gdnative.VariantOf converts them) and returns its
// result as a Go value (see gdnative.Variant.Interface), or why the engine
// refused the call (a *gdnative.CallError).
func (o *Object) Call(method string, args ...any) (any, error) {
	return o.live().Call(method, args...)
}

// Get reads the property named property, as GDScript's get() does, as a
// Go value. A property the object does not have is a
// *gdnative.MissingError.
func (o *Object) Get(property string) (any, error) { return o.live().Get(property) }

// Set writes the property named property, as GDScript's set() does. A
// property the object does not have is a *gdnative.MissingError.
func (o *Object) Set(property string, value any) error { return o.live().Set(property, value) }

// EmitSignal emits the object's signal name with args; the engine runs the
// connected handlers before EmitSignal returns. A signal the object does
// not have is a *gdnative.MissingError naming it, and nothing is emitted.
func (o *Object) EmitSignal(name string, args ...any) error {
	return o.live().EmitSignal(name, args...)
}

// GetNode returns the node at path (relative to o, which must be a node),
// or an Object that stands for none and a *gdnative.MissingError. Node's
// own GetNode, typed, is the one a node finds first.
func (o *Object) GetNode(path string) (Object, error) {
	var node Object
	n, err := o.live().GetNode(path)
	node.AttachObject(n)
	return node, err
}

// IsNil tells whether o stands for no engine object.
func (o *Object) IsNil() bool { return o.owner.IsNil() }

func init() { engine.SetInstanceHooks(instanceAttached, instanceDestroyed) }

// instanceAttached marks the Object of a new instance's Go value as its
// instance's own (see Object.own), when the object has no cell.
func instanceAttached(value any) {
	if c, ok := value.(Class); ok && c.object().cell == nil {
		own := new(atomic.Bool)
		own.Store(true)
		c.object().own = own
	}
}

// instanceDestroyed ends what instanceAttached began: the engine object is
// being freed (or keeps living without the instance, its script removed),
// and typed calls ask the engine again.
func instanceDestroyed(value any) {
	if c, ok := value.(Class); ok {
		if own := c.object().own; own != nil {
			own.Store(false)
		}
	}
}
