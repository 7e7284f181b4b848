package game

import (
	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Faulty fails in every way a user's code can.
//
// godot::register
type Faulty struct {
	godot.Node

	calls int
}

// DestroyFaulty panics while the engine frees an instance.
//
// godot::destructor(Faulty)
func DestroyFaulty() {
	panic("destructor failed")
}

// Explode panics.
func (f *Faulty) Explode() int {
	f.calls++
	panic("boom")
}

// Add adds two numbers; the driver calls it with the wrong count.
func (f *Faulty) Add(a, b int) int {
	f.calls++
	return a + b
}

// Calls returns how many calls reached Go.
func (f *Faulty) Calls() int { return f.calls }

// Fragile's constructor panics, so its instances have no Go value.
//
// godot::register
type Fragile struct {
	godot.Node
}

// NewFragile panics.
//
// godot::constructor(Fragile)
func NewFragile() *Fragile {
	panic("constructor failed")
}

// Touch is called on an instance whose constructor failed.
func (f *Fragile) Touch() int { return 1 }

var lastHaunted *Haunted

// Haunted calls itself while the engine frees it, when its Go value is
// already forgotten.
//
// godot::register
type Haunted struct {
	godot.Node
}

// NewHaunted remembers the instance for the destructor.
//
// godot::constructor(Haunted)
func NewHaunted() *Haunted {
	lastHaunted = &Haunted{}
	return lastHaunted
}

// DestroyHaunted calls a method of the instance being freed, through the
// engine.
//
// godot::destructor(Haunted)
func DestroyHaunted() {
	if lastHaunted != nil {
		r, err := lastHaunted.Call("Ping")
		gdnative.Print("haunted: ping after free gave ", r, " ", err)
	}
}

// Ping answers while the instance lives.
func (h *Haunted) Ping() string { return "pong" }
