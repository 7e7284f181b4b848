// Package arena is the build command's fixture: two classes that the
// project in ../project drives once quillc build has written its files.
package arena

import "quillon.local/binding/gdnative"

// Turret shoots at what comes near.
//
// godot::register as ArenaTurret
type Turret struct {
	// Damage per shot.
	Damage gdnative.Int `hint:"range" hint_string:"0,100"`

	fired gdnative.Signal
}

// NewTurret makes a turret that does 2 damage a shot.
//
// godot::constructor(Turret)
func NewTurret() *Turret {
	return &Turret{Damage: 2, fired: gdnative.Signal{Name: "fired"}}
}

// Fire shoots `times` times and returns the damage done.
func (t *Turret) Fire(times int) int {
	return int(t.Damage) * times
}
