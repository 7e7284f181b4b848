// Package warned holds one of each mistake quillc build warns of; the
// test reads the positions from this file.
package warned

import "quillon.local/binding/gdnative"

// Turret is registered, but a comment below is not an annotation.
//
// godot::register
type Turret struct {
	// Range of the guns.
	Range gdnative.Real `hint:"range" hintstring:"0,10"`
	// Targets has no conversion.
	Targets []int `hint:"none"`
	// Unrelated tags are left alone.
	Label gdnative.String `json:"label"`
}

// godot:register
type Shield struct{}

// NewTurret names a type that is not there.
//
// godot::constructor(Turet)
func NewTurret() *Turret { return &Turret{} }

// DestroyShield names a type that is no class.
//
// godot::destructor(Shield)
func DestroyShield() {}

// Aim takes a map.
func (t *Turret) Aim(weights map[string]int) {}

// Feed returns a channel.
func (t *Turret) Feed() chan int { return nil }

// Check returns an error.
func (t *Turret) Check() error { return nil }

// Fire is fine.
func (t *Turret) Fire(times int) int { return times }

// Godot: the engine that runs this package; prose that names it is no
// misspelt annotation.

// Pair declares two properties in one field, both left out.
//
// godot::register
type Pair struct {
	Left, Right []int `hint:"none"`
}

// VPhysicsProcess is a virtual of two words without its name.
func (t *Turret) VPhysicsProcess(delta float64) {}

// VProcess, and a two-word virtual named in full, are fine.
func (t *Turret) VProcess(delta float64) {}

// VIntegrateForces is named.
//
// godot::export as _integrate_forces
func (t *Turret) VIntegrateForces(state int) {}
