package game

import (
	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Guarded takes objects and keeps them, to be called on what is not there:
// an argument of the wrong class, a node freed since Go kept it, Free on a
// locked object and on a Reference.
//
// godot::register
type Guarded struct {
	godot.Node

	kept *godot.Node
}

// ChildCountOf returns the number of children of n; the driver hands it a
// Reference and a Resource too.
func (g *Guarded) ChildCountOf(n *godot.Node) int64 { return n.GetChildCount() }

// Keep keeps n.
func (g *Guarded) Keep(n *godot.Node) { g.kept = n }

// KeptName returns the kept node's name: a panic once it is freed.
func (g *Guarded) KeptName() string {
	return g.kept.GetName() // the kept node's name
}

// KeptCall calls get_name on the kept node dynamically.
func (g *Guarded) KeptCall() any {
	r, err := g.kept.Call("get_name")
	if err != nil {
		gdnative.Error(err)
	}
	return r
}

// KeptAsArgument adds the kept node as a child of a new node: a typed call
// with the freed node as its argument.
func (g *Guarded) KeptAsArgument() int64 {
	parent := godot.NewNode()
	defer parent.Free()
	parent.AddChild(g.kept, false) // the freed node as an argument
	return parent.GetChildCount()
}

// keptSelf is an instance's own Go value, kept past its instance's end.
var keptSelf *Guarded

// KeepSelf keeps the instance's own Go value.
func (g *Guarded) KeepSelf() { keptSelf = g }

// KeptSelfName returns the name of the instance kept by KeepSelf, through
// its own Go value: a panic once the engine freed it.
func (g *Guarded) KeptSelfName() string {
	return keptSelf.GetName() // the kept instance's name
}

// KeptReference is a reference-counted instance that keeps its own Go
// value, to be called through it after the engine freed it.
//
// godot::register
type KeptReference struct {
	godot.Reference
}

// keptReference is a KeptReference's own Go value, kept past its end.
var keptReference *KeptReference

// KeepSelf keeps the instance's own Go value.
func (r *KeptReference) KeepSelf() { keptReference = r }

// KeptReferenceClass returns the engine class of the instance kept by
// KeptReference.KeepSelf, through its own Go value: a panic once the
// engine freed it.
func (g *Guarded) KeptReferenceClass() string {
	return keptReference.GetClass() // the kept reference's class
}

// FreeSelf frees the instance inside its own method: the engine refuses.
// It returns whether the instance still answers a typed call afterwards.
func (g *Guarded) FreeSelf() bool {
	g.Free()
	g.GetChildCount() // panics on a freed instance
	return true
}

// FreeOther frees n, which is not locked.
func (g *Guarded) FreeOther(n *godot.Node) { n.Free() }

// FreeReference frees a Reference that Go made: a panic.
func (g *Guarded) FreeReference() bool {
	img := godot.NewImage()
	img.Free() // Free of a reference-counted object
	return true
}
