package dodge

import (
	"fmt"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// parent is a node that finds nodes by path: every node type, and every
// struct that embeds one.
type parent interface {
	GetNode(path gdnative.NodePath) (*godot.Node, error)
}

// nodeAs returns the node at path from n as the engine class T; the game's
// scenes always have it, so a missing or mistyped node is a panic (which
// the binding reports on the console, naming the method).
func nodeAs[T godot.Class](n parent, path gdnative.NodePath) T {
	node, err := n.GetNode(path)
	if err != nil {
		panic(err)
	}
	t, ok := godot.ObjectAs[T](node)
	if !ok {
		panic(fmt.Sprintf("dodge: the node at %s is no %T", path, t))
	}
	return t
}
