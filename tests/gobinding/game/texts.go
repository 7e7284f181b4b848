package game

import (
	"quillon.local/binding/godot"
)

// Texts hands the engine texts that are not plain UTF-8.
//
// godot::register
type Texts struct {
	godot.Reference
}

// Invalid returns "a", an invalid byte, "b", a truncated sequence and "c".
func (t *Texts) Invalid() string { return "a\xffb\xe2\x82c" }

// WithNul returns a text with a NUL inside.
func (t *Texts) WithNul() string { return "left\x00right" }

// WithBOM returns a text that begins with a byte order mark.
func (t *Texts) WithBOM() string { return "\ufeffmarked" }

// ThroughTypedCall names a resource with an invalid text, through a typed
// call, and reads the name back.
func (t *Texts) ThroughTypedCall() string {
	r := godot.NewResource()
	r.SetName("x\xc0y")
	return r.GetName()
}

// Length returns the length of s in bytes, as Go received it.
func (t *Texts) Length(s string) int { return len(s) }

// TypedName reads the name of n through a typed call: the engine's text
// holds a code point that UTF-8 cannot (a lone surrogate).
func (t *Texts) TypedName(n *godot.Node) string { return n.GetName() }

// DynamicName reads the name of n through a dynamic call.
func (t *Texts) DynamicName(n *godot.Node) string {
	name, _ := n.Call("get_name")
	s, _ := name.(string)
	return s
}
