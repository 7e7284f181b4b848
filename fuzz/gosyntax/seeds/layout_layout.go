package layout

import (
	"quillon.local/binding/gdnative"
	"quillon.local/binding/godot"
)

// Bare has no base, no members: its entry ends with an empty line.
//
// godot::register
type Bare struct {
	count int
}

// Full has a base and every kind of member.
//
// godot::register as full
type Full struct {
	godot.Node2D

	Speed gdnative.Real `hint:"range" hint_string:"0,100"`
	// godot::export as hp
	health, Armor gdnative.Int `usage:"noEditor"`
	Ignored       gdnative.Int
}

// godot::constructor(Full)
func NewFull() *Full {
	hit := gdnative.Signal{Name: "hit"}
	died := gdnative.Signal{Name: "died", Args: []*gdnative.SignalArgument{}}
	_, _ = hit, died
	return &Full{}
}

// godot::destructor(Full)
func FreeFull() {}

func (f *Full) VReady() {}

func (f *Full) Move(dx, dy gdnative.Real) (bool, error) { return true, nil }

// godot::export as poke
func (f Full) poke(times int, extra ...int) {}

func (f *Full) hidden() {}
