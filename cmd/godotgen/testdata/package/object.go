package godot

import "quillon.local/binding/gdnative"

// Object is the hand-written root of the fixture.
type Object struct{ owner gdnative.Object }

// Call is written by hand, so Object.call is not generated.
func (o *Object) Call(method string, args ...any) (any, error) { return nil, nil }

var (
	helperA, helperB = 1, 2
)

func KeyA() {}
