package dodge

import (
	"math"

	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Enemy flies in a straight line across the screen, flapping faster the
// faster it flies, and is freed once it has left the screen.
//
// godot::register
type Enemy struct {
	godot.RigidBody2D

	// MinSpeed and MaxSpeed bound the speed it is launched at, in pixels per
	// second.
	MinSpeed gdnative.Real `hint:"range" hint_string:"0,1000"`
	MaxSpeed gdnative.Real `hint:"range" hint_string:"0,1000"`

	body  *godot.Node2D
	phase float64
}

// NewEnemy makes an enemy of the usual speeds.
//
// godot::constructor(Enemy)
func NewEnemy() *Enemy { return &Enemy{MinSpeed: 150, MaxSpeed: 250} }

// VReady finds the body it flaps.
func (e *Enemy) VReady() {
	e.body = node[*godot.Node2D](e, "Body")
}

// PhysicsProcess flaps the enemy's wings: its body is squeezed and
// stretched, at a pace that follows its speed.
//
// godot::export as _physics_process
func (e *Enemy) PhysicsProcess(delta float64) {
	e.phase += delta * float64(e.GetLinearVelocity().Length()) / 20
	e.body.SetScale(gdnative.Vector2{X: 1, Y: gdnative.Real(1 + 0.25*math.Sin(e.phase))})
}

// Launch sets the enemy off from at in the direction (radians), at speed.
func (e *Enemy) Launch(at gdnative.Vector2, direction, speed float64) {
	e.SetPosition(at)
	e.SetRotation(direction)
	e.SetLinearVelocity(gdnative.Vector2{X: gdnative.Real(speed)}.Rotated(gdnative.Real(direction)))
}

// OnScreenExited is its notifier's screen_exited: the enemy is gone.
func (e *Enemy) OnScreenExited() { e.QueueFree() }
