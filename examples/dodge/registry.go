package dodge

import (
	"unsafe"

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

// goValue returns the Go value of the node n when it is a T of this package.
func goValue[T any](n godot.Class) (T, bool) {
	v, ok := goValues[n.EngineObject().Pointer()].(T)
	return v, ok
}
