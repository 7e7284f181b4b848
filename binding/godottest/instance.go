package godottest

import (
	"testing"

	"quillon.local/binding/godot"
)

// Library is the resource path of the test library's .gdnlib in the
// project the tests run in.
const Library = "res://quillon_test.gdnlib"

// New makes an instance of the class registered under the engine name
// class by the library (a class of the package under test, say), as
// GDScript's load("res://counter.gdns").new() does. The instance is the
// caller's: a node is freed with its scene (add it under Scene's node), a
// reference when Go lets it go. It fails the test at once when the library
// has no such class or the tests do not run in the engine.
func New(tb testing.TB, class string) *godot.Object {
	tb.Helper()
	if !running.Load() {
		tb.Fatal(notInEngine)
	}
	library, ok := godot.ObjectAs[*godot.GDNativeLibrary](godot.ResourceLoader().Load(Library, "", false))
	if !ok {
		tb.Fatalf("godottest: cannot load the test library %s", Library)
	}
	script := godot.NewNativeScript()
	script.SetLibrary(library)
	script.SetClassName(class)
	made := script.New()
	defer made.Destroy()
	o := made.AsObject()
	if o.IsNil() {
		tb.Fatalf("godottest: the library has no class %s", class)
	}
	instance := &godot.Object{}
	instance.AttachObject(o)
	return instance
}
