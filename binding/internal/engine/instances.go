package engine

// Package gdnative makes and destroys the instances of the registered
// classes; package godot, which gdnative does not import, learns of them
// through these hooks, so that its typed calls on an instance's own engine
// object need not ask the engine whether the object is still there when
// the runtime keeps no cell for the object (a reference-counted one).
var attachedHook, destroyedHook func(value any)

// SetInstanceHooks sets what InstanceAttached and InstanceDestroyed call.
// It is called once, while the packages initialise, before the engine can
// make an instance.
func SetInstanceHooks(attached, destroyed func(value any)) {
	attachedHook, destroyedHook = attached, destroyed
}

// InstanceAttached tells that value, the Go value of a new instance of a
// registered class, has been attached to the instance's engine object.
func InstanceAttached(value any) {
	if attachedHook != nil {
		attachedHook(value)
	}
}

// InstanceDestroyed tells that the instance whose Go value is value is
// being destroyed: its engine object is being freed, or loses its script.
func InstanceDestroyed(value any) {
	if destroyedHook != nil {
		destroyedHook(value)
	}
}
