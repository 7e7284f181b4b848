package dodge

import (
	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// node returns the node at path from n as T, an engine class or a Go class
// of this package; the game's scenes always have it, so a missing or
// mistyped node is a panic (which the binding reports on the console,
// naming the method).
func node[T godot.Class](n godot.NodeClass, path gdnative.NodePath) T {
	t, err := godot.GetNodeAs[T](n, path)
	if err != nil {
		panic(err)
	}
	return t
}
