package game

import (
	"runtime"
	"time"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Keeper keeps engine objects that reached Go inside variants: the result
// of a dynamic call, an element of an array, an argument. What it keeps
// must live while Go holds it, whoever else lets it go, and go once Go lets
// it go.
//
// godot::register
type Keeper struct {
	godot.Reference
	kept     gdnative.Object
	resource *godot.Resource
}

// KeepDuplicate keeps the copy of r that r's duplicate() makes: once the
// dynamic call has read its result, nothing but Go holds the copy.
func (k *Keeper) KeepDuplicate(r gdnative.Object) {
	d, err := r.Call("duplicate")
	if err != nil {
		gdnative.Error(err.Error())
	}
	k.kept, _ = d.(gdnative.Object)
}

// KeepFirst keeps the first element of a.
func (k *Keeper) KeepFirst(a gdnative.Array) { k.kept, _ = a[0].(gdnative.Object) }

// KeepResource keeps r, read as the engine class it is.
func (k *Keeper) KeepResource(r *godot.Resource) { k.resource = r }

// Kept returns the object kept by KeepDuplicate or KeepFirst, after Go has
// collected its garbage.
func (k *Keeper) Kept() gdnative.Object {
	runtime.GC()
	return k.kept
}

// KeptName returns the name of the resource kept by KeepResource, after Go
// has collected its garbage.
func (k *Keeper) KeptName() string {
	runtime.GC()
	return k.resource.GetName()
}

// Drop lets go of everything kept.
func (k *Keeper) Drop() {
	k.kept = gdnative.Object{}
	k.resource = nil
}

// Collect collects Go's garbage and gives the finalizers a moment to run.
func (k *Keeper) Collect() {
	runtime.GC()
	time.Sleep(time.Millisecond)
}
