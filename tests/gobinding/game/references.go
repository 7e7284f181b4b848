package game

import (
	"runtime"
	"sync/atomic"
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

// CallOnlyGoHolds calls, through the dynamic Call, a Collected that only a
// typed Go value holds, and tells whether the instance lived through the
// call.
func (k *Keeper) CallOnlyGoHolds() bool {
	script := godot.ResourceLoader().Load("res://collected.gdns", "", false)
	made, err := script.Call("new")
	if err != nil {
		gdnative.Error(err.Error())
		return false
	}
	var found godot.Object
	found.AttachObject(made.(gdnative.Object))
	typed, _ := godot.ObjectAs[*godot.Reference](&found)
	freed, _ := typed.Call("FreedDuringCall")
	return freed == false
}

var collectedFreed atomic.Int64

// Collected counts the instances the engine freed, so that a call sees its
// own instance freed under it.
//
// godot::register
type Collected struct {
	godot.Reference
}

// DestroyCollected counts a freed instance.
//
// godot::destructor(Collected)
func DestroyCollected() { collectedFreed.Add(1) }

// FreedDuringCall collects Go's garbage, lets the finalizers run, and tells
// whether an instance was freed meanwhile.
func (c *Collected) FreedDuringCall() bool {
	before := collectedFreed.Load()
	for i := 0; i < 5; i++ {
		runtime.GC()
		time.Sleep(5 * time.Millisecond)
	}
	return collectedFreed.Load() != before
}
