package game

import (
	"fmt"
	"unsafe"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Calls calls the engine in the ways that used to take it down: on no
// object, and through a method bind with an object argument.
//
// godot::register
type Calls struct {
	godot.Reference
}

// OnNoObject makes the dynamic calls on a nil Object and on a godot.Object
// that stands for none, and GetNode on itself, which is no node, and
// returns what each gave.
func (c *Calls) OnNoObject() gdnative.Array {
	var o gdnative.Object
	_, callErr := o.Call("get_name")
	emitErr := o.EmitSignal("renamed")
	setErr := o.Set("name", "x")
	got, getErr := o.Get("name")
	child, _ := o.GetNode("x")
	var none godot.Object
	_, noneErr := none.Call("get_name")
	node, _ := none.GetNode("x")
	_, notNodeErr := c.Object.GetNode("x")
	return gdnative.Array{fmt.Sprint(callErr), fmt.Sprint(emitErr), got, child.IsNil(),
		fmt.Sprint(noneErr), node.IsNil(), fmt.Sprint(getErr), fmt.Sprint(setErr), fmt.Sprint(notNodeErr)}
}

// TypedOnNoObject makes a typed call on a node value that stands for none:
// a panic, which the binding reports.
func (c *Calls) TypedOnNoObject() string {
	var none godot.Node
	return none.GetName()
}

// PtrCallWithObject asks a new node whether it is the parent of its child,
// through PtrCall with the child as an object argument.
func (c *Calls) PtrCallWithObject() bool {
	parent, child := godot.NewNode(), godot.NewNode()
	defer parent.Free()
	parent.AddChild(child, false)
	var args gdnative.PtrArgs
	gdnative.PtrArgsAddObject(&args, child.EngineObject())
	var isParent bool
	gdnative.GetMethodBind("Node", "is_a_parent_of").PtrCall(parent.EngineObject(), &args, unsafe.Pointer(&isParent))
	return isParent
}
