package game

import (
	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Enemy chases the player.
//
// godot::register
type Enemy struct {
	godot.Node2D

	// Damage dealt on contact.
	Damage gdnative.Int `hint:"enum" hint_string:"1,2,5"`
	// Aggro radius in pixels.
	Radius gdnative.Real `hint:"expRange" hint_string:"10,500"`

	alive bool
	died  gdnative.Signal
}

// NewEnemy makes a live enemy.
//
// godot::constructor(Enemy)
func NewEnemy() *Enemy {
	return &Enemy{
		Damage: 1,
		Radius: 100,
		alive:  true,
		died:   gdnative.Signal{Name: "died", DefaultArgs: []*gdnative.Variant{}},
	}
}

// DestroyEnemy runs when the engine frees an enemy.
//
// godot::destructor(Enemy)
func DestroyEnemy() {}

// VProcess ticks the enemy's behaviour.
func (e *Enemy) VProcess(delta float64) {
	if !e.alive {
		return
	}
}

// IsAlive tells whether the enemy still fights.
func (e *Enemy) IsAlive() bool {
	return e.alive
}

// Kill ends the enemy.
func (e *Enemy) Kill() {
	e.alive = false
}
