package game

import (
	"errors"
	"fmt"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Emitter emits its signals when told to.
//
// godot::register
type Emitter struct {
	godot.Node

	moved gdnative.Signal
	ping  gdnative.Signal
}

// NewEmitter declares the signals.
//
// godot::constructor(Emitter)
func NewEmitter() *Emitter {
	return &Emitter{
		moved: gdnative.Signal{
			Name: "moved",
			Args: []*gdnative.SignalArgument{
				gdnative.NewSignalArgument("to", gdnative.VariantTypeVector2),
				gdnative.NewSignalArgument("why", gdnative.VariantTypeString),
			},
		},
		ping: gdnative.Signal{Name: "ping"},
	}
}

// Move emits moved with the place and the reason, and reports whether the
// engine took the emission.
func (e *Emitter) Move(x, y gdnative.Real, why string) bool {
	return e.EmitSignal("moved", gdnative.Vector2{X: x, Y: y}, why) == nil
}

// Ping emits ping, without arguments.
func (e *Emitter) Ping() {
	e.EmitSignal("ping")
}

// OwnClass asks the engine, through the Go value's own object, for its
// class.
func (e *Emitter) OwnClass() string {
	c, _ := e.Call("get_class")
	s, _ := c.(string)
	return s
}

// OwnID asks the engine for the object's instance id.
func (e *Emitter) OwnID() int64 {
	id, _ := e.Call("get_instance_id")
	n, _ := id.(int64)
	return n
}

// SetOwnName sets the node's name through Set and reads it back with Get.
func (e *Emitter) SetOwnName(name string) string {
	e.Set("name", name)
	v, _ := e.Get("name")
	s, _ := v.(string)
	return s
}

// Missing makes the dynamic calls that name what the node does not have,
// and one that reads a property holding no object, and returns each error's text
// ("<nil>" for none).
func (e *Emitter) Missing() gdnative.Array {
	emitErr := e.EmitSignal("fierd", 1)
	_, getErr := e.Get("no_such_property")
	setErr := e.Set("no_such_property", 1)
	_, nodeErr := e.GetNode("Nowhere")
	_, objectNodeErr := e.Object.GetNode("Nowhere")
	plain := godot.NewNode()
	script, nullErr := plain.Get("script")
	plain.Free()
	_, callErr := e.Call("no_such_method")
	_, argErr := e.Call("add_child", 3)
	var missing *gdnative.MissingError
	return gdnative.Array{fmt.Sprint(emitErr), fmt.Sprint(getErr), fmt.Sprint(setErr), fmt.Sprint(nodeErr),
		fmt.Sprint(objectNodeErr), nullObject(script) && nullErr == nil, fmt.Sprint(callErr), fmt.Sprint(argErr),
		errors.As(emitErr, &missing) && missing.Name == "fierd"}
}

// ChildName finds a child node by its path and returns its name.
func (e *Emitter) ChildName(path string) string {
	// Object's dynamic GetNode: Node's typed one takes a NodePath and
	// returns a *Node.
	child, err := e.Object.GetNode(path)
	if err != nil {
		return "<none>"
	}
	v, _ := child.Get("name")
	s, _ := v.(string)
	return s
}

// nullObject tells whether v is an Object that stands for none.
func nullObject(v any) bool {
	o, ok := v.(gdnative.Object)
	return ok && o.IsNil()
}
