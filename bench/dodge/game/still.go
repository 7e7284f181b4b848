package bench

import "quillon.local/binding/godot"

// Still is an enemy whose step does nothing: a frame of many of them costs
// what the engine's calls into Go cost.
//
// godot::register
type Still struct {
	godot.RigidBody2D
}

// PhysicsProcess does nothing.
//
// godot::export as _physics_process
func (s *Still) PhysicsProcess(delta float64) {}
