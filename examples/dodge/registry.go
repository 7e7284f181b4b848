package dodge

import (
	"fmt"
	"unsafe"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// The Go values of this package's nodes, by engine object. The engine hands
// Go a node as its engine class (GetNode gives a *godot.Node); a node of a
// Go class is found here to reach its Go struct. Each class adds itself
// when it enters the tree and leaves when it exits. The engine calls all of
// it on its main thread.
var goValues = map[unsafe.Pointer]any{}

func remember(n godot.Class, value any) { goValues[n.EngineObject().Pointer()] = value }

func forget(n godot.Class) { delete(goValues, n.EngineObject().Pointer()) }

// goValue returns the Go value of node, a T of this package; the game's
// scenes always have it, so another node is a panic.
func goValue[T any](node godot.Class) T {
	v, ok := goValues[node.EngineObject().Pointer()].(T)
	if !ok {
		panic(fmt.Sprintf("dodge: the node is no %T", v))
	}
	return v
}

// goValueAt returns the Go value of the node at path from n, as goValue.
func goValueAt[T any](n parent, path gdnative.NodePath) T {
	return goValue[T](nodeAs[*godot.Node](n, path))
}
