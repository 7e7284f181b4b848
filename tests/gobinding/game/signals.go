package game

import (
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
	s, _ := e.Get("name").(string)
	return s
}

// ChildName finds a child node by its path and returns its name.
func (e *Emitter) ChildName(path string) string {
	child := e.GetNode(path)
	if child.IsNil() {
		return "<none>"
	}
	s, _ := child.Get("name").(string)
	return s
}
